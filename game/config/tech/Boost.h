// Boost: one row of the boost table, keyed by the boost's class name. Arg1 holds the size of
// the boost's change as decimal text; Arg2 and Arg3 are carried but read by nothing.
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

namespace ember::cfg::tech {

class Boost final : public ConfigRecord {
 public:
  using KeyType = std::string;
  static constexpr std::string_view kKeyField = "ID";
  static constexpr std::int32_t kTypeId = 741906987;  // the format's __ID__ (a reserved name in C++)

  explicit Boost(RecordReader& reader);
  static std::shared_ptr<Boost> DeserializeBoost(RecordReader& reader);

  const KeyType& key() const { return ID; }
  void ResolveRef(const Tables& tables);
  std::int32_t GetTypeId() const override { return kTypeId; }
  std::string ToString() const override;

  std::string ID;
  std::string Arg1;
  std::string Arg2;
  std::string Arg3;
};

}  // namespace ember::cfg::tech
