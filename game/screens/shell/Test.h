// Test: the debug component for driving levels and time by hand: operations bound to controls of a
// debug scene (no code calls them) and the keys X (time x5), C (x1) and V (x0.1). Not part of the
// game scene. Main thread only.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/GridPos.h"

#include <string>
#include <string_view>

namespace ember::Gameplay::Test {

class Test final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "Test";

  GridPos clickIndex;
  std::string pluginName;
  GridPos addPluginIndex;
  std::string enterLevelName;

  void OneClick() {}
  void AddPlugin();
  void EnterLevel();
  void ExitNowLevel();
  void Reload();
  void Pause();
  void Send();

 protected:
  void onUpdate() override;  // the time keys
};

}  // namespace ember::Gameplay::Test
