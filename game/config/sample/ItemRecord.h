// Item (table record): a row of the sample item table, which the set loads and resolves first
// although the game reads none of it; a bad row still fails the whole set. JSON keys are
// lower case with underscores ("upgrade_to_item_id"); "expire_time" is the one optional member.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/sample/ItemExchangeRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace ember::cfg::sample {

class Item final : public TableRecord<Item> {
 public:
  static constexpr std::int32_t kTypeId = 106736887;  // the format's __ID__

  explicit Item(RecordReader& reader);
  static std::shared_ptr<Item> DeserializeItem(RecordReader& reader) { return std::make_shared<Item>(reader); }

  // Sets UpgradeToItemId_Ref from the set's item table, then walks ExchangeList; runs once all
  // items are read.
  void ResolveRef(const Tables& tables);

  std::int32_t Id = 0;
  std::string Name;
  std::string Desc;
  std::int32_t Price = 0;
  std::int32_t UpgradeToItemId = 0;
  // Weak: an item may name itself, and a strong link would keep the pair alive forever.
  // Null when no item has that id, or once the named item's set and holders are gone.
  std::weak_ptr<const Item> UpgradeToItemId_Ref;
  std::optional<std::int64_t> ExpireTime;
  bool BatchUseable = false;
  std::shared_ptr<const ItemExchange> ExchangeStream;
  std::vector<std::shared_ptr<const ItemExchange>> ExchangeList;
  std::shared_ptr<const ItemExchange> ExchangeColumn;

  // The text form labels fields in a third spelling; UpgradeToItemId_Ref is neither read nor shown.
  static constexpr auto Fields() {
    return std::tuple{keyField("id", &Item::Id),
                      field("name", &Item::Name),
                      field("desc", &Item::Desc),
                      field("price", &Item::Price),
                      field("upgrade_to_item_id", "upgradeToItemId", &Item::UpgradeToItemId),
                      field("expire_time", "expireTime", &Item::ExpireTime),
                      field("batch_useable", "batchUseable", &Item::BatchUseable),
                      field("exchange_stream", "exchangeStream", &Item::ExchangeStream),
                      field("exchange_list", "exchangeList", &Item::ExchangeList),
                      field("exchange_column", "exchangeColumn", &Item::ExchangeColumn)};
  }
};

}  // namespace ember::cfg::sample
