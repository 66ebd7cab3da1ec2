// ColorMgr: the palette lookup and its one-per-scene rule.

#include "game/ui/ColorMgr.h"

#include "engine/core/World.h"

namespace ember {

// Keeps one palette in charge through s_instance and turns a colour group into its entry in
// Colors.
eng::Ref<ColorMgr> ColorMgr::s_instance;

void ColorMgr::onCreate() {
  if (s_instance && s_instance.get() != this) {
    eng::destroy(&object());
    return;
  }
  s_instance = this;
}

void ColorMgr::onDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the first one's claim.
  if (s_instance.get() == this) s_instance = nullptr;
}

eng::Color ColorMgr::Pub_GetColor(ColorComponent::EColorGroup eGroup) const {
  const int index = static_cast<int>(eGroup);
  // With only three Colors, MidDark (3) gives opaque black.
  if (index < 0 || index >= static_cast<int>(Colors.size())) return {0, 0, 0, 1};
  return Colors.at(static_cast<std::size_t>(index));
}

}  // namespace ember
