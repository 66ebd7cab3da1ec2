// Mgr: registration and the run reset.

#include "game/flow/Mgr.h"

#include "engine/core/World.h"

#include "game/flow/LevelManager.h"
#include "game/platform/PlatformMgr.h"
#include "game/progression/Player.h"

namespace ember {

void Mgr::SetSceneRefs(ember::Player* player, ember::LevelManager* levelManager, ember::PlatformMgr* platformMgr) {
  _player = player;
  _levelManager = levelManager;
  _platformMgr = platformMgr;
}

void Mgr::onCreate() {
  if (Mgr* live = instance.get(); live && live != this) {
    eng::destroy(this);  // only this component; its object stays
    return;
  }
  instance = this;
}

void Mgr::Reset() {
  if (ember::LevelManager* levels = LevelManager()) levels->ExitLevel();
  if (ember::Player* player = Player()) player->Reset();
}

}  // namespace ember
