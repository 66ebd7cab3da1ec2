// ReactorTemplates: a map object with its three roots, a bare cell and a bare pile. The views
// find these objects by their components and place and draw them.

#include "game/content/ReactorTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include "game/framework/ConstStr.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"

#include <string>

namespace ember {

namespace {

eng::Object* buildMap(eng::Object* parent) {
  eng::Object* root = eng::createObject("Map", parent);
  eng::Object* gridRoot = eng::createObject("GridRoot", root);
  eng::Object* elementRoot = eng::createObject("ElementRoot", root);
  eng::Object* pluginRoot = eng::createObject("PluginRoot", root);
  Map* map = root->addComponent<Map>();
  map->gridRoot = gridRoot;
  map->elementRoot = elementRoot;
  map->pluginRoot = pluginRoot;
  return root;
}

eng::Object* buildGrid(eng::Object* parent) {
  eng::Object* cell = eng::createObject("Grid", parent);
  cell->addComponent<MapGrid>();  // both slots empty: the game fills them
  return cell;
}

eng::Object* buildElement(eng::Object* parent) {
  eng::Object* pile = eng::createObject("Element", parent);
  pile->addComponent<Element>();
  return pile;
}

}  // namespace

void RegisterReactorTemplates() {
  eng::Resources::registerTemplate(std::string(ConstStr::Map), buildMap);
  eng::Resources::registerTemplate(std::string(ConstStr::Grid), buildGrid);
  eng::Resources::registerTemplate(std::string(ConstStr::Element), buildElement);
}

}  // namespace ember
