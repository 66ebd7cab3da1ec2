// Map: the reactor of one planet, a component of the object made from "Prefab/Map": a grid of
// cells (piles inside, plugin slots on the edge, corners empty), the one ring order of the slots,
// the start and link costs, and the synchronous chain reaction narrated on the event bus.
// Made when a level is entered, destroyed at the end of the frame it is left; it hears the bus
// only from its start (before its first frame) to its destruction. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/framework/GridPos.h"
#include "game/reactor/OrderedGridSet.h"
#include "game/reactor/ReactionContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ember {

class Element;
class Energy_Overflow;
class MapGrid;
class PluginElement_V2;
class IEventMessage;

class Map final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "Map";
  // Cells per side of every reactor in play, the edge slots included: the inner cells run from 1
  // to kReactorSize - 2 on both axes.
  static constexpr int kReactorSize = 7;

  // A fresh copy of "Prefab/Map" with a width x height grid of cells. Throws eng::UsageError when
  // the templates are not registered.
  static Map* New(int width, int height);
  // The edge slots of a width x height map in ring order: top run left to right, right run top
  // to bottom, bottom run right to left, left run bottom to top. Corners are never in it.
  static std::vector<GridPos> RingOrder(int width, int height);

  // Destroys the map's object; cells and piles go with it at the end of the frame.
  void ExitMap();

  // Puts a pile into an inner cell (anything else is ignored); an earlier pile is replaced.
  void SetElement(GridPos index, Element* e);
  // Places a new copy of the plugin of that id (an unknown id is logged and places nothing).
  void SetPlugin(GridPos index, std::string_view pluginId);
  // Places p in an edge slot: an occupant is first pulled out as by RemovePlugin, then the slot
  // sends PluginEvent, p's placing hook runs and the link cost is sent. Corners and inner cells
  // are ignored; a position outside the map is refused with a log line.
  void SetPlugin(GridPos index, std::shared_ptr<PluginElement_V2> p);
  // Empties a slot: PluginEvent, the plugin's pull-out hook, the link cost. An empty slot does
  // nothing; a position outside the map is refused with a log line.
  void RemovePlugin(GridPos index);

  bool IsInRange(GridPos index) const { return index.x >= 0 && index.x < _width && index.y >= 0 && index.y < _height; }
  bool IsInElementRange(GridPos index) const { return IsInInerMap(index); }
  bool IsInInerMap(GridPos index) const {  // (sic) the game's spelling
    return index.x > 0 && index.x < _width - 1 && index.y > 0 && index.y < _height - 1;
  }
  bool IsCorner(GridPos indexPos) const {
    return (indexPos.x == 0 || indexPos.x == _width - 1) && (indexPos.y == 0 || indexPos.y == _height - 1);
  }
  // The cell at a position inside the map; throws std::out_of_range outside it.
  MapGrid* GetGrid(GridPos indexPos) const;
  // The pile of an inner cell, or null (no pile, or not an inner cell). Valid for the current call.
  Element* GetElement(GridPos indexPos) const {
    if (!IsInInerMap(indexPos)) return nullptr;
    return _inReaction ? _pilesNow[CellIndex(indexPos)] : PileOf(indexPos);
  }

  int Width() const { return _width; }
  int Height() const { return _height; }
  int CurIterCount() const { return _curIterCount; }
  int StartCost() const { return _startCost; }
  int LinkCost() const { return _linkCost; }
  ReactionContext& Context() { return *_reactionContext; }
  // The ring as built when the map started (empty before).
  const std::vector<GridPos>& PluginGridsPos() const { return _pluginGridsPos; }
  const std::vector<GridPos>& ValueChangeLayer() const { return _valueChangedLayer; }
  const OrderedGridSet& NextElementValueChangeLayer() const { return _nextElementValueChangeLayer; }
  OrderedGridSet& NextPluginValueChangeLayer() { return _nextPluginValueChangeLayer; }
  // One snapshot of every cell's pile per layer of the last reaction, [x * height + y].
  int LayerStateCount() const;
  std::span<const std::int32_t> LayerState(int layer) const;

  // --- the chain reaction
  // Runs one whole reaction within the call; consumeEnergyWhenClick (may be empty) receives the
  // link cost after the start firing.
  void StartClick_V2(const std::function<void(int)>& consumeEnergyWhenClick);
  // Every placed plugin fires once in ring order, then the container's fire count rises by one.
  void ActivePlugins(::ember::Energy_Overflow& energyOverflow);
  // One particle from center along a step (up, down, left, right); other steps throw.
  void FusionOneGrid_StraightDirection(GridPos center, GridPos dir);
  // One particle from center (a pile or a plugin's slot) onto dirPos: a pile there gains one,
  // an edge cell sends it out of the reactor; FissionElementMoveEvent either way.
  void FusionOneGrid_V2(GridPos center, GridPos dirPos);
  // Multiplies the pile at dirPos by mul; returns the real gain. No move message.
  std::int32_t MulFusionOneGrid_V2(GridPos center, GridPos dirPos, std::int32_t mul);
  // One particle leaves the reactor into the container.
  void Energy_Overflow(GridPos from, GridPos to);

 protected:
  void onCreate() override;
  void onStart() override;    // builds the ring, sends the link cost, subscribes ...
  void onUpdate() override;   // the idle check
  void onDestroy() override;  // ... and unsubscribes

 public:
  // Set by the template builder: parents of the cells and of the piles; pluginRoot is read by
  // nothing (plugins are plain objects, not scene objects).
  eng::Ref<eng::Object> gridRoot;
  eng::Ref<eng::Object> elementRoot;
  eng::Ref<eng::Object> pluginRoot;

 private:
  void SetModel(int width, int height);
  void CollectPluginGridByOrder();
  void RefreshLinkCost();
  std::int32_t AllPluginsReactiveValue() const;
  void OnMapInitFinish(IEventMessage& msg);
  void OnEachCha(IEventMessage& msg);
  void ResetThresholdFromPlugins();  // what a PluginEvent (and the idle check) does

  void AnalysisState(ReactionContext& context);
  void PluginsOnStart();  // clears every placed plugin's trigger mark, in ring order
  void TriggerPluginsWhenNewLayer();
  void CheckEnergyContainerStateAndActivePlugins();
  void FissionEffect_V2(GridPos center);
  void RunLayer();
  void SnapshotLayer();
  void ReportFusion();
  int IterLimit() const;
  ::ember::Energy_Overflow* Container() const;  // the player's, or null
  std::size_t CellIndex(GridPos p) const {
    return static_cast<std::size_t>(p.x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(p.y);
  }
  Element* PileOf(GridPos inner) const;  // through the cell's handle
  class ReactionScope;

  int _width = 5;  // as constructed; SetModel gives the real size (kReactorSize in play)
  int _height = 5;
  std::vector<eng::Ref<MapGrid>> _mapGrids;  // [x * height + y]
  std::int32_t _startCost = 0;
  int _curIterCount = 0;
  std::vector<GridPos> _valueChangedLayer;
  OrderedGridSet _fissionGrids;
  OrderedGridSet _nextElementValueChangeLayer;
  OrderedGridSet _nextFusionValueChange;
  OrderedGridSet _nextPluginValueChangeLayer;
  bool _isEnergyOverflowThisLayer = false;
  std::vector<GridPos> _pluginGridsPos;
  std::int32_t _linkCost = 0;
  std::vector<std::int32_t> _layerStates;  // layers back to back, width * height each
  std::unique_ptr<ReactionContext> _reactionContext;
  bool _rounning = false;  // (sic) a reaction ran; cleared by the next frame's idle check
  bool _subscribed = false;
  // While a reaction runs (one call) cells and piles cannot go away, so it reads them through
  // plain pointers taken at its start instead of checking every handle on every particle.
  bool _inReaction = false;
  std::vector<MapGrid*> _cellsNow;
  std::vector<Element*> _pilesNow;
  std::vector<MapGrid*> _ringNow;  // the ring's cells
  ::ember::Energy_Overflow* _containerNow = nullptr;
};

}  // namespace ember
