// EnterScene_Enter: the delayed load of scene 0.

#include "game/screens/shell/EnterScene_Enter.h"

#include "engine/core/World.h"

namespace ember {

void EnterScene_Enter::onStart() { startRoutine(Enter(this)); }

eng::Routine EnterScene_Enter::Enter(eng::Ref<EnterScene_Enter> self) {
  co_await eng::waitSeconds(kWaitSeconds);
  if (self) eng::world().requestSceneLoad(0);
}

}  // namespace ember
