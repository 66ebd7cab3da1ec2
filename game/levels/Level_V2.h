// Level_V2: one planet of the loaded chapter, bound to its level record. Derives the planet's
// element libraries (shown on its card) and generates its reactor map on every entry: Default
// fills the 25 inner cells at random with the seeded generator, Tutorial lays out a fixed table
// and places its teaching plugin. Plain object owned by the LevelManager; main thread.
#pragma once

#include "game/config/map/LevelRecord.h"
#include "game/framework/GridPos.h"
#include "game/framework/ModelBinding.h"
#include "game/reactor/Map.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ember {

struct ElementLib {
  std::int32_t elementDefaultValue = 0;  // particles of each pile
  std::int32_t count = 0;                // cells holding such a pile
};

struct PluginElementLibTeach {
  GridPos index;           // an edge slot
  std::string pluginName;  // a plugin id
};

class Level_V2 final : public ISetConfig<std::shared_ptr<const cfg::map::Level>> {
 public:
  using Record = cfg::map::Level;
  static constexpr int _mapWidth = Map::kReactorSize;
  static constexpr int _mapHeight = Map::kReactorSize;

  // Binds the record and derives the libraries (Default rows past 25 cells are left out with an
  // error line). Throws when a tutorial coordinate is not a decimal integer.
  void SetConfig(std::shared_ptr<const Record> record) override;

  // Builds a new map by the record's method; throws std::out_of_range for an unknown method.
  Map* GenerateMap();

  // The tutorial table's row x and column y as an inner cell (the first row is the top inner row);
  // nothing calls it, the generation does the same mapping itself.
  static GridPos TableIndex2MapIndex(int x, int y) { return GridPos{y + 1, 5 - x}; }

  const std::string& Id() const;
  std::int32_t Deep() const;
  std::int32_t ChildIndex() const;
  const std::string& PlantID() const;
  cfg::tech::ERewardType RewardType() const;
  const std::string& RewardID() const;
  std::int32_t Cost() const;
  std::int32_t Step() const { return step; }
  std::int32_t Size() const { return size; }
  const std::vector<ElementLib>& ElementLibs() const { return _elementLibs; }
  const std::vector<PluginElementLibTeach>& TeachPlugins() const { return _pluginElementLibsTeach; }
  const std::shared_ptr<const Record>& Config() const { return _cfgData; }

 private:
  const Record& record() const;
  void deriveTutorial();
  void deriveDefault();
  Map* DefaultGen();
  Map* TeachGen();

  std::shared_ptr<const Record> _cfgData;
  std::int32_t size = 0;  // never set: the planet card's size word reads 0 for every level
  std::vector<ElementLib> _elementLibs;
  std::int32_t step = 1;
  std::vector<PluginElementLibTeach> _pluginElementLibsTeach;
  // value -> cells, in first-seen order (the libraries follow that order)
  std::vector<std::pair<std::int32_t, std::int32_t>> _tutorialElementsCacheDic;

  // The free inner cells during one random generation, shared by all levels; empty between.
  static inline std::vector<GridPos> remainGrid;
};

}  // namespace ember
