// LocalizationTextComponent: shows one key's localised text on the screen text of its own
// object and refreshes it when the language changes. Registered with LocalizationHelper from its
// start to its destruction.
#pragma once

#include "engine/canvas/CanvasText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/platform/ILanguageChange.h"

#include <string>
#include <string_view>

namespace ember {

class LocalizationTextComponent final : public eng::Component, public ILanguageChange {
 public:
  static constexpr std::string_view kTypeName = "LocalizationTextComponent";

  std::string LoadedTextID;  // the key to show; set by the scene or Pub_ResetTextID

  void OnLanguageChange(ELanguage language) override;  // shows the key in the current language
  void Pub_ResetTextID(std::string_view id);

 protected:
  void onCreate() override;   // finds the screen text on its object
  void onStart() override;    // shows the text, then registers ...
  void onDestroy() override;  // ... and deregisters

 private:
  void refresh();
  eng::Ref<eng::CanvasText> _text;
};

}  // namespace ember
