// Effect_AddFissionEnergy: energy per split up and down, through the capped setter.

#include "game/progression/Effect_AddFissionEnergy.h"

#include "game/progression/Energy.h"
#include "game/progression/PlayerAccess.h"

namespace ember {

void Effect_AddFissionEnergy::OnActive() {
  if (Energy* energy = effectEnergy("Effect_AddFissionEnergy"))
    energy->SetFissionEnergy(std::int64_t{energy->FissionEnergy()} + FissionEnergyChange);
}

void Effect_AddFissionEnergy::OnDeActive() {
  if (Energy* energy = effectEnergy("Effect_AddFissionEnergy"))
    energy->SetFissionEnergy(std::int64_t{energy->FissionEnergy()} - FissionEnergyChange);
}

}  // namespace ember
