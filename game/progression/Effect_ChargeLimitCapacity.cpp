// Effect_ChargeLimitCapacity: charge limit up and down; each change sends Evt_ChargeLimitChange.

#include "game/progression/Effect_ChargeLimitCapacity.h"

#include "game/progression/PlayerAccess.h"
#include "game/progression/Spaceship.h"

namespace ember {

// Adds a fixed amount to the ship's charge limit and subtracts the same amount on undo, each time
// from the limit as it stands, so other changes made in between survive. Without a ship neither
// does anything.
void Effect_ChargeLimitCapacity::OnActive() {
  if (Spaceship* ship = effectShip("Effect_ChargeLimitCapacity"))
    ship->SetChargeLimit(std::int64_t{ship->ChargeLimit()} + _maxChargeLimitCapacityChange);
}

void Effect_ChargeLimitCapacity::OnDeActive() {
  if (Spaceship* ship = effectShip("Effect_ChargeLimitCapacity"))
    ship->SetChargeLimit(std::int64_t{ship->ChargeLimit()} - _maxChargeLimitCapacityChange);
}

}  // namespace ember
