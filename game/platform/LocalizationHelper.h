// LocalizationHelper: localised display texts by key in the current language (the scene's
// RuntimeDataMgr.Language), with fixed fallback texts for a missing row or column; also the list
// of components told of a language change. Main thread; the list lives for the process.
#pragma once

#include "game/framework/ConstStr.h"
#include "game/platform/ILanguageChange.h"
#include "game/run/ELanguage.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class LocalizationHelper {
 public:
  // The platform language names the game knows of; read by nothing.
  static constexpr std::array<std::string_view, 10> _languages = {
      "schinese", "tchinese", "english", "japanese", "french", "german", "spanish", "russian", "koreana", "portuguese"};

  // The text of the key: CN/EN/JA by language; "<language>:未找到<key>" without a row;
  // "该语言未实现<key>" for a language without a column. Reads the current tables.
  static std::string GetLocText(std::string_view key);

  static void Register(ILanguageChange* component);    // appended, also when already there
  static void Deregister(ILanguageChange* component);  // removes the first occurrence
  static void SetLanguage(ELanguage language);
  static ELanguage SetNextLanguage();  // no caller in the game
  static ELanguage Steam2ELanguage(std::string_view steamLanguage);
  static void LanguageChangeHandler();

  static inline std::function<void(ELanguage)> OnLanguageChange;
  // Registered components, in registration order; valid until the next Register/Deregister.
  static const std::vector<ILanguageChange*>& TextComponents() { return s_textComponents; }

 private:
  static ELanguage currentLanguage();  // schinese without a RuntimeDataMgr

  static inline int LanguageLength = MagicNum::Null;  // until first needed
  static inline std::vector<ILanguageChange*> s_textComponents;
};

}  // namespace ember
