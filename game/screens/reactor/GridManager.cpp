// GridManager: grid building, index to world position, view resets and the pause between layers.

#include "game/screens/reactor/GridManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Pointer.h"

#include "game/framework/EventBus.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/screens/reactor/SimUI_Button_Grid.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/ui/AnimationTimelineController.h"

#include <string>

namespace ember {

namespace {
constexpr int kLastPausedLayer = 9;      // later layers follow each other without a pause
constexpr float kShortestPause = 0.05f;  // seconds of scaled time
constexpr float kLongestPause = 0.5f;    // seconds; also layer 0, where 1/L has no value
}  // namespace

void GridManager::onCreate() {
  if (s_instance && s_instance.get() != this) {
    eng::destroy(&object());
  } else {
    s_instance = this;
  }
  eng::Pointer::setVisible(false);  // the game draws its own touch cursor
}

void GridManager::onStart() {
  // Paired with the removals in onDestroy.
  EventBus::AddListener<MapInitEvent>(Listener::Of<&GridManager::OnMapInit>(this));
  EventBus::AddListener<NextLayerEvent>(Listener::Of<&GridManager::OnNextDepth>(this));
  Init_Kuang();
}

void GridManager::onDestroy() {
  EventBus::RemoveListener<MapInitEvent>(Listener::Of<&GridManager::OnMapInit>(this));
  EventBus::RemoveListener<NextLayerEvent>(Listener::Of<&GridManager::OnNextDepth>(this));
  if (s_instance.get() == this) s_instance = nullptr;
}

void GridManager::onUpdate() {
  for (auto& [index, grid] : Dict_Grid) {
    if (!grid) continue;
    if (auto* button = grid->getComponentInChildren<SimUI_Button_Grid>(true))
      grid->setPosition(GetIndexToWorldPos(button->IndexPos));
  }
}

eng::Vec3 GridManager::GetIndexToWorldPos(GridPos indexPos) const {
  return object().position() +
         eng::Vec3(space * static_cast<float>(indexPos.x), space * static_cast<float>(indexPos.y), 0);
}

SimUI_Element* GridManager::GetElement(GridPos indexPos) const {
  auto it = Dict_Element.find(indexPos);
  return it == Dict_Element.end() ? nullptr : it->second.get();
}

void GridManager::Init_Kuang() {
  Dict_Grid.clear();
  if (!eng::Resources::hasTemplate(SimUI_Grid) || !eng::Resources::hasTemplate(Template_SimUI_Element)) {
    eng::Log::error("GridManager: no template \"" + SimUI_Grid + "\" or \"" + Template_SimUI_Element +
                    "\"; the reactor grid is not built (register both before the scene starts)");
    return;
  }
  for (int x = 1; x <= mapSize.x - 2; ++x) {
    for (int y = 1; y <= mapSize.y - 2; ++y) {
      const GridPos index{x, y};
      const eng::Vec3 at = GetIndexToWorldPos(index);

      eng::Object* grid = eng::Resources::instantiate(SimUI_Grid, &object());
      eng::Object* view = eng::Resources::instantiate(Template_SimUI_Element, &object());
      if (!grid || !view) {
        eng::Log::error("GridManager: a cell template built nothing; the reactor grid stops at cell (" +
                        std::to_string(x) + ", " + std::to_string(y) + ")");
        return;
      }
      grid->setPosition(at);
      if (auto* button = grid->getComponentInChildren<SimUI_Button_Grid>(true)) button->IndexPos = index;
      view->setPosition(at);
      // The view's own index is set by the first MapInitEvent, not here.
      if (auto* element = view->getComponentInChildren<SimUI_Element>(true)) Dict_Element[index] = element;
    }
  }
}

void GridManager::OnMapInit(MapInitEvent& message) {
  Map* map = message.map;
  if (!map) return;
  for (int i = 0; i < map->Width(); ++i) {
    for (int j = 0; j < map->Height(); ++j) {
      const GridPos index{i, j};
      const Element* element = map->GetGrid(index)->Element();
      if (!element) continue;  // a cell without a pile leaves its view as it is
      if (SimUI_Element* view = GetElement(index)) view->InitElements(element->Value(), index);
    }
  }
}

float GridManager::LayerPause(int layer) {
  if (layer > kLastPausedLayer) return 0;  // a zero-length step still lasts one frame of the queue
  if (layer == 0) return kLongestPause;    // 1/0 is infinite, held to the longest pause
  const float pause = 1.0f / static_cast<float>(layer);
  return pause < kShortestPause ? kShortestPause : (pause > kLongestPause ? kLongestPause : pause);
}

void GridManager::OnNextDepth(NextLayerEvent& message) {
  AnimationTimelineController::AddAnimation(LayerPause(message.layerCount), nullptr, nullptr);
}

}  // namespace ember
