// Level: the older level format's id, presets and map generation.

#include "game/levels/Level.h"

#include "game/framework/EventBus.h"
#include "game/framework/MathUtils.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/Element.h"
#include "game/reactor/event/LevelEvents.h"

#include <algorithm>
#include <string>

namespace ember {
namespace {

// Every inner cell, x from 1 to 5 outside and y from 1 to 5 inside.
void fillInnerCells(std::vector<GridPos>& pool) {
  pool.clear();
  for (int x = 1; x <= Level::_mapWidth - 2; ++x)
    for (int y = 1; y <= Level::_mapHeight - 2; ++y) pool.push_back(GridPos{x, y});
}

}  // namespace

std::string Level::Id() const { return std::to_string(deep) + "_" + std::to_string(childIndex); }

Map* Level::GenerateMap() { return _generateMethod == EGenerateMethod::Teach ? TeachGen() : DefaultGen(); }

void Level::AutoFillElementLibs() {
  _elementLibs.clear();
  switch (size) {
    case 3:
      _elementLibs = {{3, 15}, {2, 7}, {1, 3}};
      break;
    case 2:
      _elementLibs = {{3, 13}, {2, 7}, {1, 5}};
      break;
    case 1:
      _elementLibs = {{3, 10}, {2, 7}, {1, 8}};
      break;
    default:
      break;
  }
}

Map* Level::DefaultGen() {
  Map* map = Map::New(_mapWidth, _mapHeight);
  fillInnerCells(remainGrid);
  for (const ElementLib& lib : _elementLibs) {
    for (std::int32_t n = 0; n < lib.count; ++n) {
      // The fields are set by hand, so they may ask for more cells than there are: the rest of
      // the libraries is left out instead of drawing from an empty pool.
      if (remainGrid.empty()) {
        MyLog::Error(Id() + "的元素库占据总格子数量超出");
        remainGrid.clear();
        return map;
      }
      Element* element = Element::New();
      element->SetModel(lib.elementDefaultValue);
      const int k = MathUtils::GetRandom(0, static_cast<int>(remainGrid.size()));
      map->SetElement(remainGrid.at(static_cast<std::size_t>(k)), element);
      remainGrid.erase(remainGrid.begin() + k);
    }
  }
  for (const GridPos cell : remainGrid) map->SetElement(cell, Element::New());
  remainGrid.clear();
  return map;
}

Map* Level::TeachGen() {
  Map* map = Map::New(_mapWidth, _mapHeight);
  fillInnerCells(teachRemainGrid);
  for (const ElementLibTeach& teach : _elementLibsTeach) {
    if (!map->IsInInerMap(teach.index)) continue;  // the map would ignore it; make no pile for it
    Element* element = Element::New();
    element->SetModel(teach.count);
    map->SetElement(teach.index, element);
    std::erase(teachRemainGrid, teach.index);
  }
  for (const GridPos cell : teachRemainGrid) map->SetElement(cell, Element::New());
  teachRemainGrid.clear();
  for (const PluginElementLibTeach& teach : _pluginElementLibsTeach) {
    EventBus::SendMessage(ReferencePool::Spawn<Evt_PluginElementUnlock>()->Set(teach.pluginName));
    map->SetPlugin(teach.index, teach.pluginName);  // not from the inventory; the map ignores non-slots
  }
  return map;
}

}  // namespace ember
