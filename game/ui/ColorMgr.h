// ColorMgr: the game's one palette of five colour groups. One per scene: the first one created
// takes Instance, a later one destroys its own object; after a scene load the new scene's palette
// takes over. Read by ColorComponent and TextHider. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include "game/ui/ColorComponent.h"

#include <string_view>
#include <vector>

namespace ember {

class ColorMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "ColorMgr";

  // Indexed by ColorComponent::EColorGroup; the scene may set others.
  std::vector<eng::Color> Colors{
      {0.1391953f, 0.8679245f, 0.2332842f, 1},   // Lightest
      {0.1391953f, 0.8679245f, 0.2332842f, 1},   // MidLight
      {0.05351838f, 0.5157232f, 0.1315735f, 1},  // Mid
      {0.05351838f, 0.5157232f, 0.1315735f, 1},  // MidDark
      {0, 0, 0, 1},                              // Darkest
  };

  // The palette in charge, or nullptr; valid for the current call.
  static ColorMgr* Instance() { return s_instance.get(); }

  // Colors[eGroup], or opaque black for a group outside the palette.
  eng::Color Pub_GetColor(ColorComponent::EColorGroup eGroup) const;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  static eng::Ref<ColorMgr> s_instance;
};

}  // namespace ember
