// Map: building the grid, placing piles and plugins, the start cost and container threshold, and
// the chain reaction. The reaction's message order is the behaviour: the screens replay it from
// the order alone, so every step below keeps the order in which it narrates.

#include "game/reactor/Map.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/PlayerParts.h"
#include "game/progression/Spaceship.h"
#include "game/reactor/Element.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/MapHelper.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/run/Saturate.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace ember {

namespace {
// Room for 20 layers of a 7 by 7 map, 20 * 7 * 7 = 980 values. It is a reserve and not a cap: a
// longer reaction makes the vector grow.
constexpr int kLayerStatesRoom = 20;  // snapshots reserved up front, as the game made them
// Used only when no RuntimeDataMgr instance exists; otherwise its MAX_LAYER decides.
constexpr int kDefaultLayerLimit = 500;

// y grows upwards, matching RingOrder, whose top run lies at height - 1.
constexpr GridPos kUp{0, 1};
constexpr GridPos kDown{0, -1};
constexpr GridPos kLeft{-1, 0};
constexpr GridPos kRight{1, 0};

// Accepts a null cell, so the ring loops need one test for both a lost cell and an empty slot.
PluginElement_V2* placedPlugin(const MapGrid* grid) { return grid ? grid->PlacedPlugin() : nullptr; }

std::string describe(GridPos p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
}  // namespace

// --- making a map -------------------------------------------------------------------

Map* Map::New(int width, int height) {
  eng::Object* object = eng::Resources::instantiate(ConstStr::Map);
  Map* map = object ? object->getComponent<Map>() : nullptr;
  if (!map) {
    throw eng::UsageError(std::string("Map::New: the template \"") + std::string(ConstStr::Map) +
                          "\" is missing or has no Map; register the reactor templates at start-up");
  }
  map->SetModel(width, height);
  return map;
}

void Map::onCreate() {
  _valueChangedLayer.clear();
  _pluginGridsPos.clear();
  _layerStates.clear();
  _layerStates.reserve(static_cast<std::size_t>(kLayerStatesRoom) * kReactorSize * kReactorSize);
}

void Map::SetModel(int width, int height) {
  _width = width;
  _height = height;
  // Negative sizes are held to 0 before the cast; cast directly, -1 would become a huge unsigned
  // count.
  const std::size_t cells =
      static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  _mapGrids.assign(cells, nullptr);
  _valueChangedLayer.reserve(cells);
  for (OrderedGridSet* set :
       {&_fissionGrids, &_nextElementValueChangeLayer, &_nextFusionValueChange, &_nextPluginValueChangeLayer})
    set->Resize(width, height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Same formula as CellIndex: in a 7 by 7 map cell (2, 3) is stored at 2 * 7 + 3 = 17.
      // Snapshots use this layout too, so the three must change together.
      _mapGrids[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y)] =
          MapGrid::New({x, y}, gridRoot.get());
    }
  }
  _reactionContext = std::make_unique<ReactionContext>(Mgr::Player(), this);
}

// Each run leaves out both of its corners. For 7 by 7 it gives (1,6)..(5,6), (6,5)..(6,1),
// (5,0)..(1,0), (0,1)..(0,5), 20 slots in all. Plugins fire in this order, so changing it changes
// the outcome of a reaction. A side below 3 has no inner cells and gives an empty ring.
std::vector<GridPos> Map::RingOrder(int width, int height) {
  std::vector<GridPos> ring;
  if (width < 3 || height < 3) return ring;
  for (int x = 1; x <= width - 2; ++x) ring.push_back({x, height - 1});
  for (int y = height - 2; y >= 1; --y) ring.push_back({width - 1, y});
  for (int x = width - 2; x >= 1; --x) ring.push_back({x, 0});
  for (int y = 1; y <= height - 2; ++y) ring.push_back({0, y});
  return ring;
}

void Map::CollectPluginGridByOrder() { _pluginGridsPos = RingOrder(_width, _height); }

void Map::ExitMap() { eng::destroy(&object()); }

// --- cells ----------------------------------------------------------------------------

MapGrid* Map::GetGrid(GridPos indexPos) const {
  // The index alone would not reveal a bad position: in a 7 by 7 map (0, 7) computes to 7, which
  // is the valid cell (1, 0).
  if (!IsInRange(indexPos)) {
    throw std::out_of_range("Map::GetGrid: cell " + describe(indexPos) + " lies outside the " + std::to_string(_width) +
                            " by " + std::to_string(_height) + " map");
  }
  if (_inReaction) return _cellsNow[CellIndex(indexPos)];
  return _mapGrids.at(CellIndex(indexPos)).get();
}

Element* Map::PileOf(GridPos inner) const {
  const MapGrid* grid = _mapGrids.at(CellIndex(inner)).get();
  return grid ? grid->Element() : nullptr;
}

// Takes the plain pointers for one reaction and drops them when it ends, also by an exception.
class Map::ReactionScope {
 public:
  // Fills the pointer lists that GetGrid, GetElement and Container switch to once _inReaction is
  // set. The vectors keep their capacity between reactions.
  explicit ReactionScope(Map& map) : _map(map) {
    const std::size_t cells = map._mapGrids.size();
    map._cellsNow.resize(cells);
    map._pilesNow.resize(cells);
    for (std::size_t i = 0; i < cells; ++i) {
      MapGrid* grid = map._mapGrids[i].get();
      map._cellsNow[i] = grid;
      map._pilesNow[i] = grid ? grid->Element() : nullptr;
    }
    map._ringNow.clear();
    for (const GridPos& slot : map._pluginGridsPos) map._ringNow.push_back(map._cellsNow[map.CellIndex(slot)]);
    // Must run while _inReaction is still false, otherwise Container() would hand back the pointer
    // left from the previous reaction.
    map._containerNow = map.Container();
    // Set last, when every list is filled. If an allocation above throws, the destructor does not
    // run, and the flag is still false as it should be.
    map._inReaction = true;
  }
  ~ReactionScope() { _map._inReaction = false; }
  ReactionScope(const ReactionScope&) = delete;
  ReactionScope& operator=(const ReactionScope&) = delete;

 private:
  Map& _map;
};

void Map::SetElement(GridPos index, Element* e) {
  if (IsCorner(index) || !IsInInerMap(index)) return;
  // The pile is re-parented only after its position has been accepted, so an ignored call leaves
  // it where it was.
  if (e && elementRoot) e->object().setParent(elementRoot.get());
  MapGrid* grid = GetGrid(index);
  if (!grid) return;
  grid->SetElement(e);
  // Keeps the reaction's pointer list in step with the cell; without it GetElement would go on
  // returning the replaced pile until the reaction ends.
  if (_inReaction) _pilesNow[CellIndex(index)] = grid->Element();
}

// --- plugins --------------------------------------------------------------------------

void Map::SetPlugin(GridPos index, std::string_view pluginId) { SetPlugin(index, PluginHelper::GetPlugin(pluginId)); }

void Map::SetPlugin(GridPos index, std::shared_ptr<PluginElement_V2> p) {
  if (!IsInRange(index)) {
    // Outside the grid there is no cell to hold it: refuse instead of reading past the cells.
    MyLog::Warning("插件位置不在地图内", describe(index));
    return;
  }
  if (IsCorner(index) || IsInInerMap(index)) return;
  if (!p) return;  // an unknown id: the factory has logged it
  MapGrid* grid = GetGrid(index);
  if (!grid) return;
  // The occupant leaves as by a removal, so it stops listening and undoes what it applied.
  if (grid->IsPluginFilled) RemovePlugin(index);
  // Taken before the move, which leaves p null. The slot then owns the plugin, and the hook is run
  // through this reference.
  PluginElement_V2& placed = *p;
  grid->SetPluginElement(std::move(p));
  placed.PluginInHandler(*_reactionContext);
  // Comes after the hook, so the cost sent is read from the plugin as its hook left it.
  RefreshLinkCost();
}

void Map::RemovePlugin(GridPos index) {
  if (!IsInRange(index)) {
    MyLog::Warning("插件位置不在地图内", describe(index));
    return;
  }
  MapGrid* grid = GetGrid(index);
  if (!grid || !grid->IsPluginFilled) return;
  std::shared_ptr<PluginElement_V2> removed = grid->PluginElement();  // kept alive for its hook
  // The slot is emptied before the pull-out hook runs, so a hook that looks at the map no longer
  // finds the plugin in its slot.
  grid->SetPluginElement(nullptr);
  if (removed) removed->PulloutHandler(*_reactionContext);
  RefreshLinkCost();
}

// Sums over the ring, which is empty until onStart builds it; a call before that sends a cost of
// 0. The sum is kept in 64 bits and narrowed once at the end, so large costs of opposite sign
// cancel correctly.
void Map::RefreshLinkCost() {
  std::int64_t sum = 0;
  for (const GridPos& slot : _pluginGridsPos) {
    if (const PluginElement_V2* plugin = placedPlugin(GetGrid(slot))) sum += plugin->CostWhenClick();
  }
  _linkCost = saturate32(sum);
  EventBus::SendMessage(ReferencePool::Spawn<StartLinkCostValueChangeEvent>()->Set(_linkCost));
}

std::int32_t Map::AllPluginsReactiveValue() const {
  std::int64_t sum = 0;  // exact, then held to the 32-bit range
  for (const GridPos& slot : _pluginGridsPos) {
    if (const PluginElement_V2* plugin = placedPlugin(GetGrid(slot))) sum += plugin->ReactiveValue();
  }
  return saturate32(sum);
}

// --- start cost and the container's threshold ------------------------------------------

::ember::Energy_Overflow* Map::Container() const {
  if (_inReaction) return _containerNow;
  return CurrentPlayerParts().energyOverflow;
}

// Plugins with reactive values 3, 4 and 5 give a start cost and threshold of 12. The fire count
// restarts at 0, but the container's value and state stay: a plugin change does not release a
// lock. The start cost is stored even when there is no container.
void Map::ResetThresholdFromPlugins() {
  _startCost = AllPluginsReactiveValue();
  ::ember::Energy_Overflow* container = Container();
  if (!container) return;
  container->SetActiveCount(0);
  container->SetThreshold(_startCost);
}

void Map::OnEachCha(IEventMessage& msg) {
  if (msg.EventId() != EventIdOf<PluginEvent>()) return;
  ResetThresholdFromPlugins();
}

// The full reset for a level: unlike ResetThresholdFromPlugins it also empties the container and
// returns it to Idle, which releases a lock from earlier play.
void Map::OnMapInitFinish(IEventMessage& msg) {
  if (msg.EventId() != EventIdOf<MapInitFinishEvent>()) return;
  _startCost = AllPluginsReactiveValue();
  ::ember::Energy_Overflow* container = Container();
  if (!container) return;
  container->SetValue(0);
  container->SetActiveCount(0);
  container->SetState(EEnergyContainerState::Idle);
  container->SetThreshold(_startCost);
}

void Map::onStart() {
  // The ring has to exist before the cost is summed. This first refresh also picks up plugins
  // placed before the start.
  CollectPluginGridByOrder();
  RefreshLinkCost();
  // Subscribed from the map's start to its destruction: the map being left still hears the
  // entry of the next level (see onDestroy).
  EventBus::AddListener<MapInitFinishEvent>(Listener::Of<&Map::OnMapInitFinish>(this));
  EventBus::AddListener<PluginEvent>(Listener::Of<&Map::OnEachCha>(this));
  _subscribed = true;
}

void Map::onUpdate() {
  // While the start cost is 0, as on a map without plugins, the sum is read again every idle
  // frame. That also resets the container's fire count, which is why the frame after a reaction is
  // skipped.
  if (!_rounning && _startCost == 0) {
    ResetThresholdFromPlugins();
  } else {
    _rounning = false;  // the frame after a reaction skips the check once
  }
}

void Map::onDestroy() {
  // A map destroyed before its start never subscribed, so there is nothing to remove.
  if (!_subscribed) return;
  EventBus::RemoveListener<MapInitFinishEvent>(Listener::Of<&Map::OnMapInitFinish>(this));
  EventBus::RemoveListener<PluginEvent>(Listener::Of<&Map::OnEachCha>(this));
  _subscribed = false;
}

// --- snapshots --------------------------------------------------------------------------

int Map::LayerStateCount() const {
  const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
  // Guards the division for a map without cells.
  return cells == 0 ? 0 : static_cast<int>(_layerStates.size() / cells);
}

std::span<const std::int32_t> Map::LayerState(int layer) const {
  if (layer < 0 || layer >= LayerStateCount()) {
    throw std::out_of_range("Map::LayerState: layer " + std::to_string(layer) + " of " +
                            std::to_string(LayerStateCount()) + " snapshots");
  }
  const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
  // In a 7 by 7 map layer 2 is the 49 values from offset 98. The span points into _layerStates, so
  // the next reaction, which clears and refills that vector, invalidates it.
  return std::span<const std::int32_t>(_layerStates).subspan(static_cast<std::size_t>(layer) * cells, cells);
}

void Map::SnapshotLayer() {
  // Called inside a reaction only: the piles of the call, edge cells holding none.
  const std::size_t at = _layerStates.size();
  // _pilesNow has one entry per cell in CellIndex order, so copying it straight through gives the
  // layout LayerState promises.
  _layerStates.resize(at + _pilesNow.size());
  std::int32_t* out = _layerStates.data() + at;
  // A cell without a pile and a pile worth 0 both read as 0; a snapshot cannot tell them apart.
  for (const Element* e : _pilesNow) *out++ = e ? e->Value() : 0;
}

// --- the chain reaction -----------------------------------------------------------------

int Map::IterLimit() const {
  const RuntimeDataMgr* runtime = RuntimeDataMgr::Instance();
  return runtime ? runtime->MAX_LAYER : kDefaultLayerLimit;
}

// Runs in three stages: the start firing of all plugins, the payment, then layers until nothing is
// left to test or the layer limit is reached. Everything happens before the call returns.
void Map::StartClick_V2(const std::function<void(int)>& consumeEnergyWhenClick) {
  ::ember::Energy_Overflow* container = Container();
  if (!container || !_reactionContext) {
    MyLog::Error("没有玩家或能量容器，无法开始反应");
    return;
  }
  // Guards against a message handler or callback starting a second reaction. The inner scope would
  // clear _inReaction on its way out while the outer reaction was still running.
  if (_inReaction) {
    MyLog::Error("反应进行中，不能再次开始反应");
    return;
  }
  const ReactionScope scope(*this);
  _rounning = true;
  // A reaction stopped by the layer limit can leave cells queued; they must not be tested in this
  // one. Clearing comes before StartLinkEvent and the start firing, so changes made from there on
  // count.
  _nextElementValueChangeLayer.Clear();
  _valueChangedLayer.clear();
  _nextPluginValueChangeLayer.Clear();
  _nextFusionValueChange.Clear();
  _layerStates.clear();

  EventBus::SendMessage(ReferencePool::Spawn<StartLinkEvent>());
  _curIterCount = 0;
  ReactionContext& context = *_reactionContext;
  context.SetFissionCount(0);
  // The zero count and the cleared trigger marks have to be in place before the plugins fire.
  AnalysisState(context);
  PluginsOnStart();
  // Queues the first changed piles and may push particles out, which is what gives the loop below
  // its first layer. It also raises the container's fire count by one.
  ActivePlugins(*container);
  if (consumeEnergyWhenClick) consumeEnergyWhenClick(_linkCost);

  // The changed list is always empty here: a layer runs while a particle left the reactor since
  // the last container check or some pile changed, below the layer limit.
  while ((_isEnergyOverflowThisLayer || !_valueChangedLayer.empty() || !_nextElementValueChangeLayer.empty()) &&
         _curIterCount < IterLimit()) {
    RunLayer();
  }

  if (_curIterCount >= IterLimit()) {
    EventBus::SendMessage(ReferencePool::Spawn<GameWinEvent>());
    // Formatted on the stack: the reaction allocates nothing once warm.
    char text[64] = "超过";
    // In UTF-8 the head takes 6 bytes, an int at most 11 and the tail 9, so at most 26 of the 64
    // are used. No terminator is written; the length is passed along.
    const std::size_t head = std::char_traits<char>::length(text);
    char* end = std::to_chars(text + head, text + sizeof text, IterLimit()).ptr;
    const std::string_view tail = "次迭代";
    end = std::copy(tail.begin(), tail.end(), end);
    eng::Log::warning(std::string_view(text, static_cast<std::size_t>(end - text)));
  }
  EventBus::SendMessage(ReferencePool::Spawn<EndLinkEvent>());
}

void Map::RunLayer() {
  ReactionContext& context = *_reactionContext;
  // Taken before the plugins act and the piles split, so snapshot n shows the piles as layer n
  // found them. The first one already includes the start firing.
  SnapshotLayer();
  EventBus::SendMessage(ReferencePool::Spawn<NextLayerEvent>()->Set(_curIterCount));
  // Counted again here because the previous layer's flights changed the piles, and the new-layer
  // hooks below receive this context.
  AnalysisState(context);
  TriggerPluginsWhenNewLayer();
  CheckEnergyContainerStateAndActivePlugins();  // particles it adds are tested in this layer
  ReportFusion();

  // This layer tests what changed since the last test; slots only make the list longer.
  _valueChangedLayer.assign(_nextElementValueChangeLayer.begin(), _nextElementValueChangeLayer.end());
  // Emptied before the splits, so from here on whatever is added waits for the next layer.
  _nextElementValueChangeLayer.Clear();
  // Walks the ring instead of the set, so slots are appended in ring order whatever order they
  // were marked in. GetElement returns null for a slot, so the split loop skips them.
  for (const GridPos& slot : _pluginGridsPos)
    if (_nextPluginValueChangeLayer.Contains(slot)) _valueChangedLayer.push_back(slot);
  _nextPluginValueChangeLayer.Clear();
  _fissionGrids.Clear();

  // Every split of the layer comes before any of its flights.
  for (const GridPos& pos : _valueChangedLayer) {
    Element* e = GetElement(pos);
    if (!e || !e->CheckFission()) continue;
    e->ElementFissionHandler(context);
    // A pile that split is tested again next layer even if no particle reaches it. Split piles
    // also come ahead of those hit by the flights, since the flights start later.
    _nextElementValueChangeLayer.Add(pos);
    _fissionGrids.Add(pos);
  }
  // As the tests are over, a pile filled by one of these flights can split in the next layer at
  // the earliest.
  for (const GridPos& pos : _fissionGrids) FissionEffect_V2(pos);

  _valueChangedLayer.clear();
  EventBus::SendMessage(ReferencePool::Spawn<BeforeNowLayerEndEvent>());
  EventBus::SendMessage(ReferencePool::Spawn<NowLayerEndEvent>());
  ++_curIterCount;
}

// Reports each pile once with its value now, not once per particle: a pile hit twice, going from 1
// to 3, appears as 3. It covers the previous layer's flights and what plugins did up to here. The
// message goes out even when the list is empty.
void Map::ReportFusion() {
  ElementFusionResultEvent* msg = ReferencePool::Spawn<ElementFusionResultEvent>();
  std::vector<FusionInfo>& infos = msg->Infos;
  // The message comes from a pool and may still hold entries from its last use; clear() drops them
  // and keeps the capacity.
  infos.clear();
  for (const GridPos& pos : _nextFusionValueChange) {
    if (const Element* e = GetElement(pos)) infos.push_back(FusionInfo{pos, e->Value()});
  }
  EventBus::SendMessage(msg);
  _nextFusionValueChange.Clear();
}

void Map::AnalysisState(ReactionContext& context) {
  context.SetElementZeroCount(MapHelper::CountOfValueZeroElement(*this));
}

// Each slot is looked up at its turn, so a plugin removed by an earlier one in the ring does not
// fire. The count rises once per round, not per plugin, and is widened before adding so it cannot
// overflow.
void Map::ActivePlugins(::ember::Energy_Overflow& energyOverflow) {
  for (const GridPos& slot : _pluginGridsPos) {
    if (PluginElement_V2* plugin = placedPlugin(GetGrid(slot))) plugin->ActivePlugin(*_reactionContext);
  }
  energyOverflow.SetActiveCount(static_cast<std::int64_t>(energyOverflow.ActiveCount()) + 1);
}

void Map::PluginsOnStart() {
  // _ringNow is filled by ReactionScope, so this and TriggerPluginsWhenNewLayer belong inside a
  // reaction.
  for (const MapGrid* grid : _ringNow)
    if (PluginElement_V2* plugin = placedPlugin(grid)) plugin->StartRoundHandler();
}

void Map::TriggerPluginsWhenNewLayer() {
  for (const MapGrid* grid : _ringNow)
    if (PluginElement_V2* plugin = placedPlugin(grid)) plugin->NewLayerHandler(*_reactionContext);
}

// Tests the container at most once per layer, however many particles left. Below the threshold the
// value stays and adds up over later layers. At a threshold of 12, a value of 15 gives one firing
// and then 0; the surplus of 3 is not carried over.
void Map::CheckEnergyContainerStateAndActivePlugins() {
  if (!_isEnergyOverflowThisLayer) return;
  ::ember::Energy_Overflow* container = Container();
  if (container && container->Value() >= container->Threshold() && container->State() != EEnergyContainerState::Lock) {
    ActivePlugins(*container);
    // The start firing counts too, but only a container firing tests the lock.
    const Spaceship* ship = PartsOf(_reactionContext->Player).spaceship;
    // With a charge limit of 3 and a count of 0, the start firing makes 1, and two container
    // firings make 2 and 3, which locks. StartClick_V2 does not reset the count, so firings of
    // earlier reactions can still be in it.
    if (ship && container->ActiveCount() >= ship->ChargeLimit()) container->SetState(EEnergyContainerState::Lock);
    container->SetValue(0);
    container->SetThreshold(_startCost);
  }
  // Cleared after the firing, so particles the plugins push out during it do not ask for another
  // test.
  _isEnergyOverflowThisLayer = false;
}

// The order up, down, left, right fixes both the order of the move messages and the order in which
// hit piles are queued for the next layer.
void Map::FissionEffect_V2(GridPos center) {
  FusionOneGrid_StraightDirection(center, kUp);
  FusionOneGrid_StraightDirection(center, kDown);
  FusionOneGrid_StraightDirection(center, kLeft);
  FusionOneGrid_StraightDirection(center, kRight);
}

void Map::FusionOneGrid_StraightDirection(GridPos center, GridPos dir) {
  // Exactly one axis may move, and by one cell: (0, 0), (1, 1) and (2, 0) are all refused.
  const bool isStep = (dir.x == 0) != (dir.y == 0) && (dir.x == 0 || dir.x == 1 || dir.x == -1) &&
                      (dir.y == 0 || dir.y == 1 || dir.y == -1);
  if (!isStep) throw std::invalid_argument("注意，dir只能传入上下左右");
  // The longer side is enough steps to leave the map from any cell in it, so the loop always ends
  // in a hit or an exit. From (3, 3) in an empty 7 by 7 map, going up passes (3, 4) and (3, 5) and
  // leaves at (3, 6) on the third step.
  const int reach = std::max(_width, _height);
  GridPos cell = center;
  for (int i = 1; i <= reach; ++i) {
    cell = {cell.x + dir.x, cell.y + dir.y};
    if (IsInInerMap(cell)) {
      const Element* e = GetElement(cell);
      // A pile worth 0 is passed over like a missing one, so a straight flight never refills it. A
      // direct call of FusionOneGrid_V2 does.
      if (!e || e->Value() <= 0) continue;  // passes over empty cells
    }
    FusionOneGrid_V2(center, cell);
    return;
  }
}

void Map::FusionOneGrid_V2(GridPos center, GridPos dirPos) {
  if (IsInInerMap(dirPos)) {
    if (Element* e = GetElement(dirPos)) {
      e->ElementFusionHandler();
      // Queued for the next test: the following layer for a flight, but still the current one for
      // a plugin firing early in RunLayer.
      _nextElementValueChangeLayer.Add(dirPos);
      _nextFusionValueChange.Add(dirPos);
    }
  } else {
    Energy_Overflow(center, dirPos);
  }
  // Sent after the effect, so listeners see the pile already raised, and an exit narrates
  // ElementOverflow first. An inner cell without a pile changes nothing but still gets the
  // message.
  EventBus::SendMessage(ReferencePool::Spawn<FissionElementMoveEvent>()->Set(center, dirPos));
}

// Outside the inner cells mul is not used: one particle leaves and the gain is 0. A pile is queued
// and reported even if its gain turns out to be 0.
std::int32_t Map::MulFusionOneGrid_V2(GridPos center, GridPos dirPos, std::int32_t mul) {
  if (!IsInInerMap(dirPos)) {
    Energy_Overflow(center, dirPos);
    return 0;
  }
  Element* e = GetElement(dirPos);
  if (!e) return 0;
  const std::int32_t gain = e->ElementFusionMulHandler(mul);
  _nextElementValueChangeLayer.Add(dirPos);
  _nextFusionValueChange.Add(dirPos);
  return gain;
}

void Map::Energy_Overflow(GridPos from, GridPos to) {
  EventBus::SendMessage(ReferencePool::Spawn<ElementOverflow>()->Set(from, to));
  if (::ember::Energy_Overflow* container = Container())
    container->SetValue(static_cast<std::int64_t>(container->Value()) + 1);
  // Only marks that a test is due; the threshold is compared in
  // CheckEnergyContainerStateAndActivePlugins. The mark alone keeps the loop in StartClick_V2
  // going for another layer, even when no pile changed.
  _isEnergyOverflowThisLayer = true;
}

}  // namespace ember
