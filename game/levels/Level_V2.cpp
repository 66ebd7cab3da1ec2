// Level_V2: a planet's libraries and its map generation.

#include "game/levels/Level_V2.h"

#include "engine/core/Errors.h"

#include "game/config/DecimalText.h"
#include "game/framework/EventBus.h"
#include "game/framework/MathUtils.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/LevelEvents.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ember {
namespace {

constexpr std::int64_t kInnerCells = std::int64_t{Level_V2::_mapWidth - 2} * (Level_V2::_mapHeight - 2);

// A tutorial coordinate; the level reader refuses bad ones, so a throw here means a record that
// did not come through the reader.
std::int32_t parseCoordinate(const std::string& text, const std::string& levelId) {
  const auto value = cfg::parseDecimalInt32(text);
  if (!value)
    throw std::invalid_argument("level " + levelId + ": tutorial plugin coordinate \"" + text +
                                "\" is not a decimal integer");
  return *value;
}

}  // namespace

void Level_V2::SetConfig(std::shared_ptr<const Record> record) {
  _cfgData = std::move(record);
  switch (this->record().MapGenerateMethod) {
    case cfg::map::EMapGenerateMethod::Tutorial:
      deriveTutorial();
      break;
    case cfg::map::EMapGenerateMethod::Default:
      deriveDefault();
      break;
    default:
      break;  // no libraries; GenerateMap refuses the method
  }
}

void Level_V2::deriveTutorial() {
  const Record& r = record();
  const auto& plugins = r.TutorialPluginsData;
  if (!plugins.empty()) {
    PluginElementLibTeach teach;
    teach.index.x = parseCoordinate(plugins.at(0), r.LevelID);
    teach.index.y = plugins.size() > 1 ? parseCoordinate(plugins.at(1), r.LevelID) : 0;
    teach.pluginName = plugins.size() > 2 ? plugins.at(2) : std::string();
    _pluginElementLibsTeach.push_back(std::move(teach));  // entries past the third are ignored
  }
  _tutorialElementsCacheDic.clear();
  for (const auto& row : r.TutorialElementsData) {
    for (const std::int32_t value : row) {
      auto it = std::find_if(_tutorialElementsCacheDic.begin(), _tutorialElementsCacheDic.end(),
                             [&](const auto& entry) { return entry.first == value; });
      if (it == _tutorialElementsCacheDic.end()) {
        _tutorialElementsCacheDic.emplace_back(value, 1);
      } else {
        ++it->second;
      }
    }
  }
  for (const auto& [value, cells] : _tutorialElementsCacheDic) _elementLibs.push_back({value, cells});
}

void Level_V2::deriveDefault() {
  const Record& r = record();
  if (r.ElementsNum.empty()) return;
  _elementLibs.clear();
  std::int64_t sum = 0;  // 64 bits: rows of huge counts must not wrap below 25
  for (std::size_t i = 0; i < r.ElementsNum.size(); ++i) {
    const auto& row = r.ElementsNum[i];
    const std::int32_t value = row.at(0);
    const std::int32_t count = row.at(1);
    // A negative count holds no pile; summing it would let later rows ask for more cells than
    // there are, and the random fill would run out of free cells.
    sum += std::max(count, std::int32_t{0});
    if (sum > kInnerCells) {
      MyLog::Error(r.LevelID + "的" + std::to_string(i) + "号数组开始占据总格子数量超出");
      return;  // this row and the later ones are left out
    }
    _elementLibs.push_back({value, count});
  }
}

Map* Level_V2::GenerateMap() {
  switch (record().MapGenerateMethod) {
    case cfg::map::EMapGenerateMethod::Default:
      return DefaultGen();
    case cfg::map::EMapGenerateMethod::Tutorial:
      return TeachGen();
  }
  throw std::out_of_range("level " + record().LevelID + ": MapGenerateMethod " +
                          std::to_string(static_cast<int>(record().MapGenerateMethod)) +
                          " is neither Tutorial (0) nor Default (1)");
}

Map* Level_V2::DefaultGen() {
  Map* map = Map::New(_mapWidth, _mapHeight);
  remainGrid.clear();
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y) remainGrid.push_back(GridPos{x, y});
  for (const ElementLib& lib : _elementLibs) {
    for (std::int32_t n = 0; n < lib.count; ++n) {
      Element* element = Element::New();
      element->SetModel(lib.elementDefaultValue);
      // One draw per pile from the libraries, none for the piles of 0 below.
      const int k = MathUtils::GetRandom(0, static_cast<int>(remainGrid.size()));
      map->SetElement(remainGrid.at(static_cast<std::size_t>(k)), element);
      remainGrid.erase(remainGrid.begin() + k);
    }
  }
  for (const GridPos cell : remainGrid) map->SetElement(cell, Element::New());
  remainGrid.clear();
  return map;
}

Map* Level_V2::TeachGen() {
  Map* map = Map::New(_mapWidth, _mapHeight);
  _elementLibs.clear();  // a tutorial level shows no libraries after its first entry
  _tutorialElementsCacheDic.clear();
  const auto& table = record().TutorialElementsData;
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = 0; j < table[i].size(); ++j) {
      // First row = top inner row (y 5), first column = left inner column (x 1); the map ignores
      // positions off the inner grid.
      const GridPos cell{static_cast<std::int32_t>(j) + 1, 5 - static_cast<std::int32_t>(i)};
      if (!map->IsInInerMap(cell)) continue;
      Element* element = Element::New();
      element->SetModel(table[i][j]);
      map->SetElement(cell, element);
    }
  }
  for (const PluginElementLibTeach& teach : _pluginElementLibsTeach) {
    EventBus::SendMessage(ReferencePool::Spawn<Evt_PluginElementUnlock>()->Set(teach.pluginName));
    map->SetPlugin(teach.index, teach.pluginName);  // not from the inventory; the map ignores non-slots
  }
  return map;
}

const Level_V2::Record& Level_V2::record() const {
  if (!_cfgData) throw eng::UsageError("Level_V2 has no level record; the level manager sets it when a chapter loads");
  return *_cfgData;
}

const std::string& Level_V2::Id() const { return record().LevelID; }
std::int32_t Level_V2::Deep() const { return record().Deep; }
std::int32_t Level_V2::ChildIndex() const { return record().ChildIndex; }
const std::string& Level_V2::PlantID() const { return record().PlantID; }
cfg::tech::ERewardType Level_V2::RewardType() const { return record().RewardType; }
const std::string& Level_V2::RewardID() const { return record().RewardID; }
std::int32_t Level_V2::Cost() const { return record().Cost; }

}  // namespace ember
