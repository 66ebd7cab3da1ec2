// NavigationController: registration of the scene's one controller.

#include "game/screens/NavigationController.h"

#include "engine/core/World.h"

#include "game/screens/SimUI_Button_Planet.h"

namespace ember {

void NavigationController::onCreate() {
  if (s_instance && s_instance.get() != this)
    eng::destroy(&object());
  else
    s_instance = this;
}

void NavigationController::onDestroy() {
  if (s_instance.get() == this) s_instance = nullptr;
}

}  // namespace ember
