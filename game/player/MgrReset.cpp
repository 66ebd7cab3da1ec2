// Mgr::Reset, the run reset: the global access point lives below the model, so its one operation
// that calls the level manager and the player is defined at the top of the model, beside them.
// Nothing in the game calls it. Main thread.

#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/run/Mgr.h"

namespace ember {

void Mgr::Reset() {
  // The level first: leaving it remembers the plugins still placed, then the player forgets the
  // run (ship, energy, inventory, boosts, tree, container).
  if (ember::LevelManager* levels = _levelManager.As<ember::LevelManager>()) levels->ExitLevel();
  if (ember::Player* player = _player.As<ember::Player>()) player->Reset();
}

}  // namespace ember
