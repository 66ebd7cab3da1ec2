// SimUI_Button_Trash: the plugin room's recycle control. A plugin released over it leaves the
// inventory for its recycle value plus the recycle bonus, paid only when a unit was there to take.
// Its number is what recycling pays: for the plugin in the hand, otherwise for the plugins the
// player has (one number, or the lowest and highest "a~b" when they differ). Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class SimUI_Button_Trash final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button_Trash";

  // Scene content.
  eng::Ref<eng::FeedbackPlayer> FBs_OnRecycle;
  eng::Ref<eng::TextRenderer> Num;  // what recycling pays

  // The energy that recycling one unit of the plugin adds: the bonus plus its recycle value.
  static std::int64_t PayoutOf(std::string_view pluginID);
  // The number shown: the hand's plugin's payout, or the range over the plugins the player has.
  std::string PayoutText();

 protected:
  void onStart() override;
  void onFixedUpdate() override;     // the number follows the hand and the inventory
  void OnCursorHovering() override;  // the frame the touch ends over the control recycles

 private:
  std::int64_t CachedPayout(std::string_view pluginID);
  std::map<std::string, std::int64_t, std::less<>> _payouts;  // by plugin id; the tables of this scene
};

}  // namespace ember
