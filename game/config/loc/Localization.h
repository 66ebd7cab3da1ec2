// Localization (table record): one display text by key in the three shipped languages.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/RecordReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ember::cfg {
class Tables;
}

namespace ember::cfg::loc {

class Localization final : public ConfigRecord {
 public:
  using KeyType = std::string;
  static constexpr std::string_view kKeyField = "Key";
  static constexpr std::int32_t kTypeId = 761391783;  // the format's __ID__

  explicit Localization(RecordReader& reader);
  static std::shared_ptr<Localization> DeserializeLocalization(RecordReader& reader);

  const KeyType& key() const { return Key; }
  void ResolveRef(const Tables& tables);
  std::int32_t GetTypeId() const override { return kTypeId; }
  std::string ToString() const override;

  std::string Key;
  std::string CN;  // Simplified Chinese
  std::string EN;
  std::string JA;
};

}  // namespace ember::cfg::loc
