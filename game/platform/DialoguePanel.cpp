// DialoguePanel: text and button of the one-button message.

#include "game/platform/DialoguePanel.h"

#include "game/platform/TestUIHelper.h"

namespace ember {

void DialoguePanel::SetDialogue(const std::string& message, std::function<void()> onclick) {
  if (eng::Button* b = button.get()) {
    b->onClick.removeAll();
    if (onclick) b->onClick.add(std::move(onclick));
    b->onClick.add(this, &DialoguePanel::OnClick);  // after the caller's action
  }
  if (eng::CanvasText* t = text.get()) t->text = message;
}

void DialoguePanel::OnClick() { TestUIHelper::Hide<DialoguePanel>(); }

void DialoguePanel::OnHide() {
  object().setActive(false);
  TestUIHelper::Destroy<DialoguePanel>();
}

}  // namespace ember
