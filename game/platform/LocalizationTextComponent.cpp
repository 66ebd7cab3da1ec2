// LocalizationTextComponent: one localised screen text.

#include "game/platform/LocalizationTextComponent.h"

#include "engine/core/Object.h"

#include "game/platform/LocalizationHelper.h"

namespace ember {

void LocalizationTextComponent::onCreate() { _text = object().getComponent<eng::CanvasText>(); }

void LocalizationTextComponent::onStart() {
  refresh();
  LocalizationHelper::Register(this);
}

// The helper's list holds raw pointers, so the component must leave it before it is destroyed. If
// onStart never ran, the call finds nothing and changes nothing.
void LocalizationTextComponent::onDestroy() { LocalizationHelper::Deregister(this); }

// The argument can be ignored because GetLocText looks the key up in the current language, which
// SetLanguage stores before notifying.
void LocalizationTextComponent::OnLanguageChange(ELanguage /*language*/) { refresh(); }

void LocalizationTextComponent::Pub_ResetTextID(std::string_view id) {
  LoadedTextID = std::string(id);
  refresh();
}

void LocalizationTextComponent::refresh() {
  if (eng::CanvasText* text = _text.get()) text->text = LocalizationHelper::GetLocText(LoadedTextID);
}

}  // namespace ember
