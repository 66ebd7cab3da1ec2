// ItemExchange record: JSON keys and text labels are lower case in the sample table.

#include "game/config/sample/ItemExchange.h"

#include "game/config/RecordText.h"

namespace ember::cfg::sample {

ItemExchange::ItemExchange(RecordReader& reader) : Id(reader.int32("id")) {}

std::shared_ptr<ItemExchange> ItemExchange::DeserializeItemExchange(RecordReader& reader) {
  return std::make_shared<ItemExchange>(reader);
}

void ItemExchange::ResolveRef(const Tables& /*tables*/) const {}

std::string ItemExchange::ToString() const { return RecordText().add("id", Id).str(); }

}  // namespace ember::cfg::sample
