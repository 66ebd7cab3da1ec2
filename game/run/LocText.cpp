// LocText: text lookup by key and language.

#include "game/run/LocText.h"

#include "game/framework/ConfigMgr.h"
#include "game/run/ELanguage.h"
#include "game/run/RuntimeDataMgr.h"

namespace ember {

// The language is checked before the row is looked up, so one without a column is answered without
// reading the tables. Neither that case nor a missing row throws; both give a text that contains
// the key.
std::string LocText(std::string_view key) {
  const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  const ELanguage language = data ? data->Language : ELanguage::schinese;
  if (language != ELanguage::schinese && language != ELanguage::english && language != ELanguage::japanese)
    return "该语言未实现" + std::string(key);
  const auto& tables = ConfigMgr::Instance()->Tables();
  const auto row = tables ? tables->TbLocalization().GetOrDefault(key) : nullptr;
  if (!row) return std::string(nameOf(language)) + ":未找到" + std::string(key);
  switch (language) {
    case ELanguage::english:
      return row->EN;
    case ELanguage::japanese:
      return row->JA;
    // schinese lands here; the check above has already returned for tchinese.
    default:
      return row->CN;
  }
}

}  // namespace ember
