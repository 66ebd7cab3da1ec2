// Effect_AddEnergyCapacity: capacity up, capacity down (which may bring the energy down too).

#include "game/progression/Effect_AddEnergyCapacity.h"

#include "game/progression/Energy.h"
#include "game/progression/PlayerAccess.h"

namespace ember {

void Effect_AddEnergyCapacity::OnActive() {
  if (Energy* energy = effectEnergy("Effect_AddEnergyCapacity")) energy->SetMaxEnergyChange(_capacityChange);
}

void Effect_AddEnergyCapacity::OnDeActive() {
  if (Energy* energy = effectEnergy("Effect_AddEnergyCapacity"))
    energy->SetMaxEnergyChange(-std::int64_t{_capacityChange});
}

}  // namespace ember
