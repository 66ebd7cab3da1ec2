// PrivacyPanel: the privacy-policy consent. On show it reads the stored consent "IsPrivacyAgree":
// absent -> written 0 and the panel waits; 1 -> agreed at once (hidden, platform started,
// destroyed, 1 written again). The buttons, text and scrolling come with the panel's screen.
#pragma once

#include "game/platform/TestBasePanel.h"

#include <string_view>

namespace ember {

class PrivacyPanel final : public TestBasePanel {
 public:
  static constexpr std::string_view kTypeName = "PrivacyPanel";
  static constexpr std::string_view _privacyKey = "IsPrivacyAgree";

  void OnShow() override;
  void OnHide() override {}
  void IsHadProved();
  void Agree();
  void OnVerticalValueChange(float value) {
    if (value > 0.8f) _isSeen = true;
  }
  void OnAgreeClick();  // agrees once the policy was scrolled far enough

 private:
  bool _isSeen = false;
};

}  // namespace ember
