// PluginElement_V2: the record, the trigger rule, the hooks and their lists, the fission listening,
// the line geometry and Emit.

#include "game/reactor/PluginElement_V2.h"

#include "engine/core/Errors.h"

#include "game/config/DecimalText.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/LocText.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace ember {

namespace {
// Runs a plugin's part of a reaction: a hook call passes the trigger rule where one applies, runs
// the kind's override, then raises the matching callback list. Kinds build their firings from the
// shared steps below, which work out a line of cells from the slot, hand particles to the map one
// at a time and send a report message over the event bus. Values come from the bound record, so
// SetConfig must run before anything that reads it. The line and report lists are members reused
// by each firing, so a reference to one holds only until the next step that refills it.
constexpr std::size_t kLineRoom = Map::kReactorSize - 2;  // the inner cells of one row or column
}

// Reserving here lets the later clear and push_back cycles reuse the storage, as long as a line
// has at most kLineRoom cells.
PluginElement_V2::PluginElement_V2() {
  _tempRowOrColumn.reserve(kLineRoom);
  _innerLine.reserve(kLineRoom);
  _report.reserve(kLineRoom);
}

PluginElement_V2::~PluginElement_V2() {
  // The bus must not keep calling a plugin that is gone (a placed one whose map and carriers
  // all let it go).
  if (_listening) EventBus::RemoveListener<Evt_Trigger_Fission>(Listener::Of<&PluginElement_V2::OnFission>(this));
}

// --- record ------------------------------------------------------------------------------

void PluginElement_V2::SetConfig(std::shared_ptr<const Record> cfgData) { _cfgData = std::move(cfgData); }

// The reference, like the one Id() returns, lives as long as the bound record; a later SetConfig
// may end it.
const PluginElement_V2::Record& PluginElement_V2::record() const {
  if (!_cfgData) throw eng::UsageError("PluginElement_V2: no plugin record bound; make plugins with PluginHelper");
  return *_cfgData;
}

const std::string& PluginElement_V2::Id() const { return record().ID; }
std::int32_t PluginElement_V2::ReactiveValue() const { return record().ReactiveValue; }
std::int32_t PluginElement_V2::RecycleValue() const { return record().RecycleValue; }
cfg::plugin::ERarelity PluginElement_V2::Rarelity() const { return record().Rarelity; }
cfg::plugin::EActiveMode PluginElement_V2::ActiveMode() const { return record().ActiveMode; }
bool PluginElement_V2::IsActiveOnce() const { return record().IsActiveOnce; }

std::string PluginElement_V2::PluginName() {
  // Only the key is kept; the text is looked up on every call. Bind the record before the first
  // call, because the key is not rebuilt when another record is bound.
  if (!_pluginNameKey) _pluginNameKey = PluginHelper::GetPluginNameLocKey(Id());
  return LocText(*_pluginNameKey);
}

std::string PluginElement_V2::Description() {
  if (!_descriptionKey) _descriptionKey = PluginHelper::GetPluginDescriptionLocKey(Id());
  return LocText(*_descriptionKey);
}

std::shared_ptr<PluginElement_V2> PluginElement_V2::MakeCopy() const {
  // PluginHelper::Copy calls this on a prototype, so a kind without an override fails at its first
  // request instead of yielding a plugin of the wrong kind.
  throw std::logic_error("PluginElement_V2::MakeCopy: this plugin kind does not make its own copies");
}

// --- hooks ---------------------------------------------------------------------------------

void PluginElement_V2::ActivePlugin(ReactionContext& reactionContext) {
  // A refused firing skips both the kind's OnActive and the callbacks.
  if (!IsTriggerLogic()) return;
  OnActive(reactionContext);
  onActive.raise();
}

void PluginElement_V2::NewLayerHandler(ReactionContext& reactionContext) {
  OnNewLayerStart(reactionContext);
  onLayerStart.raise();
}

void PluginElement_V2::PluginInHandler(ReactionContext& reactionContext) {
  OnPluginIn(reactionContext);
  onPluginIn.raise();
}

void PluginElement_V2::PulloutHandler(ReactionContext& reactionContext) {
  OnPullout(reactionContext);
  onPullout.raise();
}

void PluginElement_V2::StartRoundHandler() {
  // Clears only the mark; the stored count carries over from one reaction to the next.
  _hasTrigger = false;
  onStartRound.raise();
}

void PluginElement_V2::PluginElementFusionHandler(GridPos center, GridPos dirPos) {
  if (!IsTriggerLogic()) return;
  if (_saveValue < std::numeric_limits<std::int32_t>::max()) ++_saveValue;  // held, not wrapped
  EventBus::SendMessage(
      ReferencePool::Spawn<PluginElementCollectEvent>()->Set(center, dirPos, _saveValue, ReactiveValue()));
}

// More than a query: with _isTriggerNotFirst set, the first call sets the mark and refuses, and
// later calls pass unless the plugin is fire-once. Call it once per firing, since an extra call
// would use up that refusal.
bool PluginElement_V2::IsTriggerLogic() {
  if (IsActiveOnce() && _hasTrigger) return false;
  if (!_isTriggerNotFirst || _hasTrigger) return true;
  _hasTrigger = true;
  return false;
}

// --- fission listening ----------------------------------------------------------------------

void PluginElement_V2::ListenFission() {
  EventBus::AddListener<Evt_Trigger_Fission>(Listener::Of<&PluginElement_V2::OnFission>(this));
  // The destructor reads this flag to decide whether a registration holding this pointer must be
  // removed.
  _listening = true;
}

void PluginElement_V2::StopListeningFission() {
  EventBus::RemoveListener<Evt_Trigger_Fission>(Listener::Of<&PluginElement_V2::OnFission>(this));
  _listening = false;
}

// --- geometry --------------------------------------------------------------------------------

GridPos PluginElement_V2::GetPluginElementPos(const Map& map, GridPos pluginPos) {
  // The order of tests settles corners: (0, 0) counts as the left edge and steps right to (1, 0).
  if (pluginPos.x == 0) return pluginPos.Right();
  if (pluginPos.y == 0) return pluginPos.Up();
  if (pluginPos.x == map.Width() - 1) return pluginPos.Left();
  if (pluginPos.y == map.Height() - 1) return pluginPos.Down();
  return {0, 0};
}

const std::vector<GridPos>& PluginElement_V2::GetRowOrColumn(const Map& map, GridPos pluginPos) {
  _tempRowOrColumn.clear();
  const int w = map.Width();
  const int h = map.Height();
  // Left and right slots take their row, others their column. The y test sends the corner (w - 1,
  // 0) to the column branch.
  if (pluginPos.x == 0 || (pluginPos.x == w - 1 && pluginPos.y != 0)) {
    for (int x = 1; x <= w - 2; ++x) _tempRowOrColumn.push_back({x, pluginPos.y});
    // Cells are built in increasing order, so the far edges need reversing to start beside the
    // plugin: on a 5 x 5 map, slot (4, 2) gives (3, 2), (2, 2), (1, 2).
    if (pluginPos.x == w - 1) std::reverse(_tempRowOrColumn.begin(), _tempRowOrColumn.end());
  } else {
    for (int y = 1; y <= h - 2; ++y) _tempRowOrColumn.push_back({pluginPos.x, y});
    if (pluginPos.y != 0) std::reverse(_tempRowOrColumn.begin(), _tempRowOrColumn.end());
  }
  return _tempRowOrColumn;
}

// Unlike GetRowOrColumn, the order ignores which edge the slot is on: on a 5 x 5 map, slots (0, 2)
// and (4, 2) both give (1, 2), (2, 2), (3, 2).
void PluginElement_V2::InnerLine(const Map& map, GridPos slot, std::vector<GridPos>& out) {
  out.clear();
  if (slot.x == 0 || slot.x == map.Width() - 1) {
    for (int x = 1; x <= map.Width() - 2; ++x) out.push_back({x, slot.y});
  } else {
    for (int y = 1; y <= map.Height() - 2; ++y) out.push_back({slot.x, y});
  }
}

GridPos PluginElement_V2::GetRelativePos(const Map& map, GridPos pluginPos) {
  const int w = map.Width();
  const int h = map.Height();
  // With corners gone, a slot lies on one edge at most, so the order of the tests below does not
  // matter. On a 5 x 7 map, (0, 3) gives (4, 3) and (2, 6) gives (2, 0).
  if (map.IsCorner(pluginPos)) return {0, 0};
  if (pluginPos.x == 0) return {w - 1, pluginPos.y};
  if (pluginPos.y == 0) return {pluginPos.x, h - 1};
  if (pluginPos.x == w - 1) return {0, pluginPos.y};
  if (pluginPos.y == h - 1) return {pluginPos.x, 0};
  return {0, 0};
}

bool PluginElement_V2::IsLeftOrRight(const Map& map, GridPos pluginPos) {
  return pluginPos.x == 0 || pluginPos.x == map.Width() - 1;
}

// --- shared steps of the kinds -----------------------------------------------------------------

void PluginElement_V2::Give(ReactionContext& context, GridPos cell, std::int32_t count) {
  ember::Map* map = context.Map.get();
  if (!map) return;
  // A count of zero or less gives nothing. IndexPos is the source, so the plugin must be placed
  // first.
  for (std::int32_t i = 0; i < count; ++i) map->FusionOneGrid_V2(IndexPos, cell);
}

void PluginElement_V2::Mark(ReactionContext& context) {
  if (ember::Map* map = context.Map.get()) map->NextPluginValueChangeLayer().Add(IndexPos);
}

void PluginElement_V2::Report(std::span<const AddGrid> toGrids) {
  EventBus::SendMessage(
      ReferencePool::Spawn<PluginElementGiveBackEvent>()->Set(Id(), IndexPos, toGrids, _saveValue, ReactiveValue()));
}

std::vector<AddGrid>& PluginElement_V2::NewReport() {
  _report.clear();
  return _report;
}

void PluginElement_V2::GiveAlongLine(ReactionContext& context, std::int32_t perCell) {
  const ember::Map* map = context.Map.get();
  if (!map) return;
  InnerLine(*map, IndexPos, _innerLine);
  std::vector<AddGrid>& given = NewReport();
  for (const GridPos& cell : _innerLine) {
    Give(context, cell, perCell);
    // Marking again for the next cell changes nothing, but a line without inner cells leaves the
    // slot unmarked.
    Mark(context);
    given.emplace_back(cell, perCell);
  }
  // One message covers the whole line: three cells at perCell 2 make six single gifts and one
  // report of three entries.
  Report(given);
}

void PluginElement_V2::Emit(ReactionContext& context, std::int32_t count) {
  ember::Map* map = context.Map.get();
  if (!map) return;
  const std::vector<GridPos>& line = GetRowOrColumn(*map, IndexPos);
  for (const GridPos& cell : line) {
    const Element* e = map->GetElement(cell);
    // Empty cells and piles at zero are passed over, so with values 0, 0, 4 outward from the
    // plugin the third cell gets everything.
    if (!e || e->Value() <= 0) continue;
    const GridPos target = cell;  // the line is our scratch list; FusionOneGrid_V2 does not touch it
    Give(context, target, count);
    Report(AddGrid(target, count));
    // Stops at the first pile that holds particles; without this, every such pile on the line
    // would be fed.
    break;
  }
  _tempRowOrColumn.clear();
}

std::int32_t PluginElement_V2::Arg1AsInt() const {
  // Parsed on each call, so the result follows whichever record is bound.
  const std::optional<std::int32_t> value = cfg::parseDecimalInt32(record().Arg1);
  if (!value) {
    throw std::invalid_argument("plugin " + Id() + ": Arg1 \"" + record().Arg1 + "\" is not a decimal integer");
  }
  return *value;
}

// --- unused by the game ------------------------------------------------------------------------

void PluginElement_V2::UsePlugin() {
  // Marked before the message goes out, so a listener already sees the plugin as used.
  _hasTrigger = true;
  if (IsActiveOnce())
    EventBus::SendMessage(ReferencePool::Spawn<PluginElementOnceUsedTriggerEvent>()->Set(Id(), IndexPos));
}

bool PluginElement_V2::ConsumeZhongZi() {
  // A count equal to _activeValue is enough; with 5 stored and 3 needed, 2 remain.
  if (_saveValue < _activeValue) return false;
  _saveValue -= _activeValue;
  return true;
}

}  // namespace ember
