// SimUI_Button_Trash: the plugin room's recycle control. A plugin released over it leaves the
// inventory for its recycle value plus the recycle bonus, paid only when a unit was there to take.
// Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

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
  eng::Ref<eng::TextRenderer> Num;  // the bonus

 protected:
  void onStart() override;
  void OnCursorHovering() override;  // the frame the touch ends over the control recycles
};

}  // namespace ember
