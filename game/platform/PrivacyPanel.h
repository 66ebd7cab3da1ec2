// PrivacyPanel: the privacy-policy consent. On show it reads the stored consent "IsPrivacyAgree":
// absent -> written 0 and the panel waits; 1 -> agreed at once (hidden, platform started,
// destroyed). Agreeing needs the policy read: the scrollbar past 0.8 toward the text's end (the
// template's bar runs top to bottom), or a text that fits without scrolling. A click on a link
// of the text opens its address. Main thread.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasText.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/platform/TestBasePanel.h"

#include <string_view>

namespace ember {

class PrivacyPanel final : public TestBasePanel, public eng::PointerClickHandler {
 public:
  static constexpr std::string_view kTypeName = "PrivacyPanel";
  static constexpr std::string_view _privacyKey = "IsPrivacyAgree";
  static constexpr float kSeenValue = 0.8f;          // scrollbar value past which the policy counts as read
  static constexpr float kContentExtraHeight = 100;  // canvas units below the text

  eng::Ref<eng::Button> agreeBtn;
  eng::Ref<eng::Button> disagreeBtn;
  eng::Ref<eng::CanvasText> text;
  eng::Ref<eng::ScrollView> scrollView;
  eng::Ref<eng::FeedbackPlayer> show;  // either may be unset
  eng::Ref<eng::FeedbackPlayer> hide;

  void OnShow() override;
  void OnHide() override;
  void IsHadProved();
  void Agree();
  void SetPreferHeight();
  void OnVerticalValueChange(float value);
  void OnAgreeClick();
  void OnDisAgreeClick();
  void onPointerClick(const eng::PointerEvent& event) override;  // OnPointerClick
  bool IsSeen() const { return _isSeen; }

 protected:
  void onCreate() override;   // wires the buttons and the scrollbar ...
  void onDestroy() override;  // ... and unwires them

 private:
  bool _isSeen = false;
};

}  // namespace ember
