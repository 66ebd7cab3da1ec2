// ItemExchange (table record): the one-field exchange entry nested in sample items.
#pragma once

#include "game/config/ConfigRecord.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace ember::cfg::sample {

class ItemExchange final : public TableRecord<ItemExchange> {
 public:
  static constexpr std::int32_t kTypeId = 1835776058;  // the format's __ID__

  explicit ItemExchange(RecordReader& reader);
  static std::shared_ptr<ItemExchange> DeserializeItemExchange(RecordReader& reader) {
    return std::make_shared<ItemExchange>(reader);
  }

  std::int32_t Id = 0;

  static constexpr auto Fields() { return std::tuple{field("id", &ItemExchange::Id)}; }
};

}  // namespace ember::cfg::sample
