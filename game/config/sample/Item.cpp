// Item record: read in field order; the id first so later errors name the row.

#include "game/config/sample/Item.h"

#include "game/config/RecordText.h"
#include "game/config/Tables.h"

#include <string>

namespace ember::cfg::sample {

Item::Item(RecordReader& reader) : Id(reader.int32("id")) {
  reader.identify(kKeyField, std::to_string(Id));
  Name = reader.text("name");
  Desc = reader.text("desc");
  Price = reader.int32("price");
  UpgradeToItemId = reader.int32("upgrade_to_item_id");
  ExpireTime = reader.optionalInt64("expire_time");
  BatchUseable = reader.boolean("batch_useable");
  ExchangeStream = reader.nested<ItemExchange>("exchange_stream");
  const auto list = reader.list<ItemExchange>("exchange_list");
  ExchangeList.assign(list.begin(), list.end());
  ExchangeColumn = reader.nested<ItemExchange>("exchange_column");
}

std::shared_ptr<Item> Item::DeserializeItem(RecordReader& reader) { return std::make_shared<Item>(reader); }

void Item::ResolveRef(const Tables& tables) {
  UpgradeToItemId_Ref = tables.TbItem().GetOrDefault(UpgradeToItemId);
  for (const auto& exchange : ExchangeList) exchange->ResolveRef(tables);
}

std::string Item::ToString() const {
  return RecordText()
      .add("id", Id)
      .add("name", Name)
      .add("desc", Desc)
      .add("price", Price)
      .add("upgradeToItemId", UpgradeToItemId)
      .add("expireTime", ExpireTime)
      .add("batchUseable", BatchUseable)
      .add("exchangeStream", ExchangeStream)
      .add("exchangeList", ExchangeList)
      .add("exchangeColumn", ExchangeColumn)
      .str();
}

}  // namespace ember::cfg::sample
