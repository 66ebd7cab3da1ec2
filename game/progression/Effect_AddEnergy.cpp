// Effect_AddEnergy: energy in, energy out.

#include "game/progression/Effect_AddEnergy.h"

#include "game/progression/Energy.h"
#include "game/progression/PlayerAccess.h"

namespace ember {

void Effect_AddEnergy::OnActive() {
  // Without an Energy to act on, the effect changes nothing.
  if (Energy* energy = effectEnergy("Effect_AddEnergy")) energy->SetEnergyChange(_energy);
}

void Effect_AddEnergy::OnDeActive() {
  // Widened before the minus, since the lowest 32-bit value has no 32-bit opposite; 50 is undone
  // by -50.
  if (Energy* energy = effectEnergy("Effect_AddEnergy")) energy->SetEnergyChange(-std::int64_t{_energy});
}

}  // namespace ember
