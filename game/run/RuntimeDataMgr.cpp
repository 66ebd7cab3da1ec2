// RuntimeDataMgr: registration.

#include "game/run/RuntimeDataMgr.h"

#include "engine/core/World.h"

namespace ember {

void RuntimeDataMgr::onCreate() {
  if (RuntimeDataMgr* live = s_instance.get(); live && live != this) {
    eng::destroy(&object());  // the whole object goes; the first instance keeps serving
    return;
  }
  s_instance = this;
}

}  // namespace ember
