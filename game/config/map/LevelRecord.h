// Level (table record): one planet of a chapter, nested in its chapter's record only. Besides
// the JSON kinds, the reader refuses what would fail when the level is entered: a generation
// method other than the two, a Default level's ElementsNum row of fewer than two entries, and a
// Tutorial level's plugin entry of fewer than three values or with non-decimal coordinates.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/map/EMapGenerateMethod.h"
#include "game/config/tech/ERewardType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ember::cfg::map {

class Level final : public TableRecord<Level> {
 public:
  static constexpr std::int32_t kTypeId = -183711662;  // the format's __ID__

  explicit Level(RecordReader& reader);
  static std::shared_ptr<Level> DeserializeLevel(RecordReader& reader) { return std::make_shared<Level>(reader); }

  std::string LevelID;    // unique within its chapter
  std::int32_t Deep = 0;  // depth of the planet, from 1
  std::int32_t ChildIndex = 0;
  std::string PlantID;  // (sic) the planet's name on its card; stored files use this spelling
  tech::ERewardType RewardType = tech::ERewardType::Default;
  std::string RewardID;   // a plugin id when RewardType is Plugin
  std::int32_t Cost = 0;  // energy paid to travel there
  EMapGenerateMethod MapGenerateMethod = EMapGenerateMethod::Tutorial;
  std::vector<std::vector<std::int32_t>> ElementsNum;           // Default: rows (particles, piles)
  std::vector<std::vector<std::int32_t>> TutorialElementsData;  // Tutorial: inner rows, top row first
  std::vector<std::string> TutorialPluginsData;                 // Tutorial: none, or column, row, plugin id

  static constexpr auto Fields() {
    return std::tuple{keyField("LevelID", &Level::LevelID),
                      field("Deep", &Level::Deep),
                      field("ChildIndex", &Level::ChildIndex),
                      field("PlantID", &Level::PlantID),
                      field("RewardType", &Level::RewardType),
                      field("RewardID", &Level::RewardID),
                      field("Cost", &Level::Cost),
                      field("MapGenerateMethod", &Level::MapGenerateMethod),
                      field("ElementsNum", &Level::ElementsNum),
                      field("TutorialElementsData", &Level::TutorialElementsData),
                      field("TutorialPluginsData", &Level::TutorialPluginsData)};
  }

 private:
  void checkElementsNum(const RecordReader& reader) const;
  void checkTutorialPlugins(const RecordReader& reader) const;
};

}  // namespace ember::cfg::map
