// Spaceship (table record): a ship's starting values, the key of its tech tree and the plugins
// it brings. Not the run's ship object, which is made from this record when the ship is given.
#pragma once

#include "game/config/ConfigRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ember::cfg::tech {

class Spaceship final : public TableRecord<Spaceship> {
 public:
  static constexpr std::int32_t kTypeId = 212060874;  // the format's __ID__

  explicit Spaceship(RecordReader& reader);
  static std::shared_ptr<Spaceship> DeserializeSpaceship(RecordReader& reader) {
    return std::make_shared<Spaceship>(reader);
  }

  std::string ID;
  std::int32_t InitEnergy = 0;
  std::int32_t InitMaxEnergy = 0;
  std::int32_t InitScanNum = 0;
  std::int32_t InitChargeLimit = 0;
  std::string BindTechTreeID;              // a TbTechTree key
  std::vector<std::string> InitPlguinsID;  // (sic) stored files use this spelling; one unit per entry

  static constexpr auto Fields() {
    return std::tuple{keyField("ID", &Spaceship::ID),
                      field("InitEnergy", &Spaceship::InitEnergy),
                      field("InitMaxEnergy", &Spaceship::InitMaxEnergy),
                      field("InitScanNum", &Spaceship::InitScanNum),
                      field("InitChargeLimit", &Spaceship::InitChargeLimit),
                      field("BindTechTreeID", &Spaceship::BindTechTreeID),
                      field("InitPlguinsID", &Spaceship::InitPlguinsID)};
  }
};

}  // namespace ember::cfg::tech
