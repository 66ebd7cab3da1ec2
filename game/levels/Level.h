// Level: the older level format, an authoring asset kept beside Level_V2: its values are plain
// fields set by hand rather than a table record. Generates a map at random from its libraries or
// from a hand-placed teaching layout. Nothing in the game creates, loads or calls it. Main thread.
#pragma once

#include "game/framework/GridPos.h"
#include "game/levels/Level_V2.h"
#include "game/reactor/Map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

enum class EGenerateMethod : std::int32_t { Default = 0, Teach = 1 };

struct ElementLibTeach {
  GridPos index;           // an inner cell
  std::int32_t count = 0;  // the particles of the pile there
};

class Level final {
 public:
  static constexpr int _mapWidth = Map::kReactorSize;
  static constexpr int _mapHeight = Map::kReactorSize;

  std::int32_t deep = 0;
  std::int32_t childIndex = 0;
  std::string planetName;
  std::string rewardPluginID;
  std::int32_t cost = 0;
  std::int32_t size = 0;  // chooses the preset of AutoFillElementLibs
  std::vector<ElementLib> _elementLibs;
  std::int32_t step = 1;
  EGenerateMethod _generateMethod = EGenerateMethod::Default;
  std::vector<ElementLibTeach> _elementLibsTeach;
  std::vector<PluginElementLibTeach> _pluginElementLibsTeach;

  std::string Id() const;  // "<deep>_<childIndex>"

  // Teach: the teaching layout; any other method: the random fill.
  Map* GenerateMap();

  // Replaces the libraries by the preset of size 3, 2 or 1 (each fills the 25 inner cells); any
  // other size leaves them empty.
  void AutoFillElementLibs();

 private:
  Map* DefaultGen();
  Map* TeachGen();

  // The free inner cells while one map is generated, shared by every Level; empty between.
  static inline std::vector<GridPos> remainGrid;       // the random fill's
  static inline std::vector<GridPos> teachRemainGrid;  // the teaching layout's cells left empty
};

}  // namespace ember
