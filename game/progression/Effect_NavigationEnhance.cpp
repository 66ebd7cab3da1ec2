// Effect_NavigationEnhance: scan count up and down (no message, no bound).

#include "game/progression/Effect_NavigationEnhance.h"

#include "game/progression/PlayerAccess.h"
#include "game/progression/Spaceship.h"

namespace ember {

void Effect_NavigationEnhance::OnActive() {
  if (Spaceship* ship = effectShip("Effect_NavigationEnhance"))
    ship->SetScanNum(std::int64_t{ship->ScanNum()} + _scanNumChange);
}

void Effect_NavigationEnhance::OnDeActive() {
  if (Spaceship* ship = effectShip("Effect_NavigationEnhance"))
    ship->SetScanNum(std::int64_t{ship->ScanNum()} - _scanNumChange);
}

}  // namespace ember
