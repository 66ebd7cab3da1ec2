// ILanguageChange: a component that refreshes its text when the language changes.
#pragma once

#include "game/run/ELanguage.h"

namespace ember {

class ILanguageChange {
 public:
  virtual ~ILanguageChange() = default;
  virtual void OnLanguageChange(ELanguage language) = 0;
};

}  // namespace ember
