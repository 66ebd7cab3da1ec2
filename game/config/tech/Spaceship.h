// Spaceship (table record): a ship's starting values, the key of its tech tree and the plugins
// it brings. Not the run's ship object, which is made from this record when the ship is given.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/RecordReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cfg {
class Tables;
}

namespace ember::cfg::tech {

class Spaceship final : public ConfigRecord {
 public:
  using KeyType = std::string;
  static constexpr std::string_view kKeyField = "ID";
  static constexpr std::int32_t kTypeId = 212060874;  // the format's __ID__

  explicit Spaceship(RecordReader& reader);
  static std::shared_ptr<Spaceship> DeserializeSpaceship(RecordReader& reader);

  const KeyType& key() const { return ID; }
  void ResolveRef(const Tables& tables);
  std::int32_t GetTypeId() const override { return kTypeId; }
  std::string ToString() const override;

  std::string ID;
  std::int32_t InitEnergy = 0;
  std::int32_t InitMaxEnergy = 0;
  std::int32_t InitScanNum = 0;
  std::int32_t InitChargeLimit = 0;
  std::string BindTechTreeID;              // a TbTechTree key
  std::vector<std::string> InitPlguinsID;  // (sic) stored files use this spelling; one unit per entry
};

}  // namespace ember::cfg::tech
