// Localization record: read in field order; the key first so later errors name the row.

#include "game/config/loc/Localization.h"

#include "game/config/RecordText.h"

namespace ember::cfg::loc {

Localization::Localization(RecordReader& reader) : Key(reader.text("Key")) {
  reader.identify(kKeyField, Key);
  CN = reader.text("CN");
  EN = reader.text("EN");
  JA = reader.text("JA");
}

std::shared_ptr<Localization> Localization::DeserializeLocalization(RecordReader& reader) {
  return std::make_shared<Localization>(reader);
}

void Localization::ResolveRef(const Tables& /*tables*/) {}

std::string Localization::ToString() const {
  return RecordText().add("Key", Key).add("CN", CN).add("EN", EN).add("JA", JA).str();
}

}  // namespace ember::cfg::loc
