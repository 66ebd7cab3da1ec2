// MapGrid: a cell swaps its pile or plugin; a plugin swap is announced with PluginEvent.

#include "game/reactor/MapGrid.h"

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/Element.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/event/PluginEvents.h"

#include <string>

namespace ember {

MapGrid* MapGrid::New(GridPos indexPos, eng::Object* parent) {
  eng::Object* object = eng::Resources::instantiate(ConstStr::Grid, parent);
  MapGrid* grid = object ? object->getComponent<MapGrid>() : nullptr;
  if (!grid) {
    throw eng::UsageError(std::string("MapGrid::New: the template \"") + std::string(ConstStr::Grid) +
                          "\" is missing or has no MapGrid; register the reactor templates at start-up");
  }
  grid->_indexPos = indexPos;
  return grid;
}

void MapGrid::SetElement(ember::Element* e) {
  _element = e;
  if (e) e->IndexPos = _indexPos;
  IsElementFilled = true;
}

void MapGrid::SetPluginElement(std::shared_ptr<PluginElement_V2> p) {
  // A removal names the plugin that leaves; an empty slot emptied again names none.
  const std::string id = p ? p->Id() : (_pluginElement ? _pluginElement->Id() : std::string());
  const bool placed = p != nullptr;
  if (p) p->IndexPos = _indexPos;
  _pluginElement = std::move(p);
  IsPluginFilled = placed;
  EventBus::SendMessage(ReferencePool::Spawn<PluginEvent>()->Set(_indexPos, id, placed));
}

}  // namespace ember
