// LocalizationHelper: text lookup by key and language, and the change notifications.

#include "game/platform/LocalizationHelper.h"

#include "game/framework/ConstStr.h"
#include "game/run/LocText.h"
#include "game/run/RuntimeDataMgr.h"

#include <algorithm>

namespace ember {

ELanguage LocalizationHelper::currentLanguage() {
  const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  return data ? data->Language : ELanguage::schinese;
}

std::string LocalizationHelper::GetLocText(std::string_view key) { return LocText(key); }

void LocalizationHelper::Register(ILanguageChange* component) { s_textComponents.push_back(component); }

// Register keeps duplicates, so a component added twice needs two calls to leave the list. An
// unknown pointer is ignored.
void LocalizationHelper::Deregister(ILanguageChange* component) {
  const auto it = std::find(s_textComponents.begin(), s_textComponents.end(), component);
  if (it != s_textComponents.end()) s_textComponents.erase(it);
}

// The language is stored before the handler runs, because the handler reads it back through
// currentLanguage(). Without a RuntimeDataMgr nothing is stored and the listeners are told
// schinese.
void LocalizationHelper::SetLanguage(ELanguage language) {
  if (RuntimeDataMgr* data = RuntimeDataMgr::Instance()) data->Language = language;
  LanguageChangeHandler();
}

void LocalizationHelper::LanguageChangeHandler() {
  const ELanguage language = currentLanguage();
  const auto components = s_textComponents;  // a copy: a component may deregister while told
  // A component that registers during this loop is not in the copy and is first told at the next
  // change. The single callback runs last, after the components.
  for (ILanguageChange* component : components) component->OnLanguageChange(language);
  if (OnLanguageChange) OnLanguageChange(language);
}

ELanguage LocalizationHelper::SetNextLanguage() {
  if (LanguageLength == MagicNum::Null) LanguageLength = kLanguageCount;
  const int current = static_cast<int>(currentLanguage());
  // Steps to the next enum value and wraps after the last: with a length of 3, 1 gives 2, while 2
  // fails the test 2 < 2 and gives schinese.
  const ELanguage next = current < LanguageLength - 1 ? static_cast<ELanguage>(current + 1) : ELanguage::schinese;
  SetLanguage(next);
  return next;
}

// The match is exact and case-sensitive; other names, such as "french" or an empty one, give
// english.
ELanguage LocalizationHelper::Steam2ELanguage(std::string_view steamLanguage) {
  if (steamLanguage == "schinese") return ELanguage::schinese;
  if (steamLanguage == "tchinese") return ELanguage::tchinese;
  if (steamLanguage == "english") return ELanguage::english;
  if (steamLanguage == "japanese") return ELanguage::japanese;
  return ELanguage::english;
}

}  // namespace ember
