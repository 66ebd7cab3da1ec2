// GridManager: the reactor page's grid of cell controls and cell views. Builds the grid once when
// it starts, turns a cell index into a world position for every view that places balls, resets the
// cell views on each new map (MapInitEvent) and queues the pause before each layer of a replay
// (NextLayerEvent). One per scene, reached through instance(). Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/framework/GridPos.h"

#include <map>
#include <string>
#include <string_view>

namespace ember {

class MapInitEvent;
class NextLayerEvent;
class SimUI_Element;

class GridManager final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "GridManager";

  // Orders cell indices as dictionary keys: x first, then y.
  struct IndexLess {
    bool operator()(GridPos a, GridPos b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
  };

  // The registered grid manager, or nullptr; valid for the current call.
  static GridManager* instance() { return s_instance.get(); }

  // Scene content (set by the builder before the manager starts).
  GridPos mapSize{5, 5};               // cells of the reactor, edge included; the scene sets Map::kReactorSize
  float space = 1;                     // world units between neighbouring cells
  std::string SimUI_Grid;              // template path of one cell control (holds a SimUI_Button_Grid)
  std::string Template_SimUI_Element;  // template path of one cell view (holds a SimUI_Element)

  std::map<GridPos, eng::Ref<eng::Object>, IndexLess> Dict_Grid;       // never filled: see onUpdate
  std::map<GridPos, eng::Ref<SimUI_Element>, IndexLess> Dict_Element;  // the view of every inner cell

  // The manager's world position plus space * (x, y, 0), for any index (edge and outside too).
  eng::Vec3 GetIndexToWorldPos(GridPos indexPos) const;
  // The view of an inner cell, or nullptr (edge cells, cells outside the grid); valid for this call.
  SimUI_Element* GetElement(GridPos indexPos) const;

  // Makes one cell control and one cell view per inner cell, x outer and y inner, as children.
  void Init_Kuang();

  // Bus listeners; messages of another class are ignored.
  void OnMapInit(MapInitEvent& message);      // resets the views at once, not as a display step
  void OnNextDepth(NextLayerEvent& message);  // queues the pause before the layer

  // The pause before layer `layer` of a replay, in seconds of scaled time.
  static float LayerPause(int layer);

 protected:
  void onCreate() override;   // registers (or destroys its object when another is registered); hides the system pointer
  void onStart() override;    // subscribes both listeners, then builds the grid ...
  void onUpdate() override;   // keeps every object of Dict_Grid on its cell
  void onDestroy() override;  // ... and unsubscribes

 private:
  static inline eng::Ref<GridManager> s_instance;
};

}  // namespace ember
