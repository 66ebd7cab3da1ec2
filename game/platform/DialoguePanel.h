// DialoguePanel: a one-button message (the consent's "scroll first", a table that did not load).
// SetDialogue sets the text and the button's actions, the caller's first; the button hides the
// panel, which destroys it, so the next Show loads a new copy. Main thread.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasText.h"
#include "engine/core/Ref.h"

#include "game/platform/TestBasePanel.h"

#include <functional>
#include <string>
#include <string_view>

namespace ember {

class DialoguePanel final : public TestBasePanel {
 public:
  static constexpr std::string_view kTypeName = "DialoguePanel";

  eng::Ref<eng::Button> button;
  eng::Ref<eng::CanvasText> text;

  void SetDialogue(const std::string& message, std::function<void()> onclick);
  void OnClick();
  void OnShow() override {}  // a new copy shows as its template is
  void OnHide() override;
};

}  // namespace ember
