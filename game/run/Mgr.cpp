// Mgr: registration.

#include "game/run/Mgr.h"

#include "engine/core/World.h"

namespace ember {

void Mgr::SetSceneRefs(OpaqueRef player, OpaqueRef levelManager, OpaqueRef platformMgr) {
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

}  // namespace ember
