// ELanguage: the languages of displayed texts; only schinese, english and japanese have columns.
#pragma once

#include <cstdint>
#include <string_view>

namespace ember {

enum class ELanguage : std::int32_t { schinese = 0, tchinese = 1, english = 2, japanese = 3 };

inline constexpr int kLanguageCount = 4;  // members of ELanguage

// The member's name ("english"); "" for a value that is no member.
constexpr std::string_view nameOf(ELanguage language) {
  switch (language) {
    case ELanguage::schinese:
      return "schinese";
    case ELanguage::tchinese:
      return "tchinese";
    case ELanguage::english:
      return "english";
    case ELanguage::japanese:
      return "japanese";
  }
  return "";
}

}  // namespace ember
