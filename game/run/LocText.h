// LocText: the display text of a key in the current language (the scene's RuntimeDataMgr.Language,
// schinese without one). Lives with the run state so the rules can name their texts without the
// platform layer; LocalizationHelper::GetLocText hands its lookups here. Main thread.
#pragma once

#include <string>
#include <string_view>

namespace ember {

// CN/EN/JA by language; "<language>:未找到<key>" without a row (also before any table loads);
// "该语言未实现<key>" for a language without a column. Reads the current tables.
std::string LocText(std::string_view key);

}  // namespace ember
