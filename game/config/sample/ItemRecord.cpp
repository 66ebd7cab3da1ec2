// Item record: the upgrade link resolves through the set, which this header cannot include.

#include "game/config/sample/ItemRecord.h"

#include "game/config/FieldReading.h"
#include "game/config/Tables.h"

namespace ember::cfg::sample {

Item::Item(RecordReader& reader) { readFields(*this, reader); }

void Item::ResolveRef(const Tables& tables) {
  UpgradeToItemId_Ref = tables.TbItem().GetOrDefault(UpgradeToItemId);
  for (const auto& exchange : ExchangeList) exchange->ResolveRef(tables);  // the stream and column are not walked
}

}  // namespace ember::cfg::sample
