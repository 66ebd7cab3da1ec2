// ItemExchange (table record): the one-field exchange entry nested in sample items.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/RecordReader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ember::cfg {
class Tables;
}

namespace ember::cfg::sample {

class ItemExchange final : public ConfigRecord {
 public:
  static constexpr std::int32_t kTypeId = 1835776058;  // the format's __ID__

  explicit ItemExchange(RecordReader& reader);
  static std::shared_ptr<ItemExchange> DeserializeItemExchange(RecordReader& reader);

  void ResolveRef(const Tables& tables) const;  // nothing to resolve
  std::int32_t GetTypeId() const override { return kTypeId; }
  std::string ToString() const override;

  std::int32_t Id = 0;  // JSON "id"
};

}  // namespace ember::cfg::sample
