// PluginElement_V2: the base of every plugin kind: a plain object bound to the plugin record whose
// ID is its class name, placed in an edge slot of a map. Holds the trigger rule, the hooks the map
// runs in slot order (placed, pulled out, reaction start, layer start, firing) with a callback list
// after each, the line and facing cell geometry and Emit. Shared (std::shared_ptr) by the map slot,
// the level manager's carried plugins and any view that asked the factory for a copy. Made only by
// PluginHelper. Main thread.
#pragma once

#include "game/config/plugin/PluginRecord.h"
#include "game/framework/GridPos.h"
#include "game/framework/ModelBinding.h"
#include "game/reactor/IPluginCopy.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/run/Multicast.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class IEventMessage;
class Map;
class PluginHelper;
class ReactionContext;

class PluginElement_V2 : public ISetConfig<std::shared_ptr<const cfg::plugin::Plugin>>, public IPluginCopy {
 public:
  using Record = cfg::plugin::Plugin;

  PluginElement_V2();
  virtual ~PluginElement_V2();  // a split listener still subscribed stops listening here
  PluginElement_V2(const PluginElement_V2&) = delete;
  PluginElement_V2& operator=(const PluginElement_V2&) = delete;

  // The record's values. Every copy made by the factory has a record.
  void SetConfig(std::shared_ptr<const Record> cfgData) final;
  const std::shared_ptr<const Record>& Config() const { return _cfgData; }
  const std::string& Id() const;
  std::int32_t ReactiveValue() const;
  std::int32_t RecycleValue() const;
  cfg::plugin::ERarelity Rarelity() const;
  cfg::plugin::EActiveMode ActiveMode() const;
  bool IsActiveOnce() const;
  std::int32_t Value() const { return _saveValue; }
  std::int32_t PurchaseCostEnergy() const { return purchaseCostEnergy; }
  std::int32_t CostWhenClick() const { return costWhenClick; }
  // Localised texts of "T_<id>_Name" and "T_<id>_Desc"; the keys are made once and kept.
  std::string PluginName();
  std::string Description();

  // A new configured copy of the same kind; every kind overrides it (the base throws).
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

  // --- what the map calls, in slot order; each hook's list is raised after it
  // Fires when the trigger rule allows: as nothing sets the mark, at every firing of the
  // reaction, whatever the record's IsActiveOnce says.
  void ActivePlugin(ReactionContext& reactionContext);
  void NewLayerHandler(ReactionContext& reactionContext);
  void PluginInHandler(ReactionContext& reactionContext);
  void PulloutHandler(ReactionContext& reactionContext);
  void StartRoundHandler();  // clears the trigger mark (every reaction start)
  // Nothing in the game calls it: when the trigger rule allows, counts a collected particle and
  // sends PluginElementCollectEvent.
  void PluginElementFusionHandler(GridPos center, GridPos dirPos);

  // Nothing in the game adds to these; an empty list costs a size test.
  Multicast<> onStartRound;
  Multicast<> onActive;
  Multicast<> onLayerStart;
  Multicast<> onPluginIn;
  Multicast<> onPullout;

  GridPos IndexPos;  // the slot; set when the plugin is placed

  // --- operations the kinds share; public so that tests pin the geometry
  // The trigger rule: false once a fire-once plugin is marked; a plugin that skips its first
  // firing (never set) is marked by that first refusal.
  bool IsTriggerLogic();
  // The inner cell next to the slot; (0, 0) for a position on no edge.
  static GridPos GetPluginElementPos(const Map& map, GridPos pluginPos);
  // The slot's line of inner cells, from the cell next to the plugin outward. Returns this
  // plugin's scratch list: valid until the next call on this plugin.
  const std::vector<GridPos>& GetRowOrColumn(const Map& map, GridPos pluginPos);
  // Gives count particles, one at a time, to the first pile of the line that holds any, then
  // reports it; nothing when the line holds no particles.
  void Emit(ReactionContext& context, std::int32_t count);
  // Nothing in the game calls these five.
  void UsePlugin();  // marks the plugin; a fire-once one sends PluginElementOnceUsedTriggerEvent
  void RevertPlugin() { _hasTrigger = false; }
  bool ConsumeZhongZi();  // takes _activeValue from the stored count when it holds that much
  // The slot on the opposite edge; (0, 0) for a corner or a position on no edge.
  static GridPos GetRelativePos(const Map& map, GridPos pluginPos);
  static bool IsLeftOrRight(const Map& map, GridPos pluginPos);

 protected:
  friend class PluginHelper;

  virtual void OnAwake() {}  // once, when a copy is made
  virtual void OnActive(ReactionContext& reactionContext) {}
  virtual void OnNewLayerStart(ReactionContext& reactionContext) {}
  virtual void OnPluginIn(ReactionContext& reactionContext) {}
  virtual void OnPullout(ReactionContext& reactionContext) {}

  // The split listeners hear Evt_Trigger_Fission from placing to pulling out; subscribing twice
  // keeps one registration.
  void ListenFission();
  void StopListeningFission();
  virtual void OnFission(IEventMessage& message) {}

  // Shared steps of the kinds: give n particles from the slot to a cell one at a time, mark the
  // slot for the next layer, and report what was given (copied into the message).
  void Give(ReactionContext& context, GridPos cell, std::int32_t count);
  void Mark(ReactionContext& context);
  void Report(std::span<const AddGrid> toGrids);
  void Report(const AddGrid& toGrid) { Report({&toGrid, 1}); }
  // This plugin's report list, emptied: a firing builds its report here, so once the plugin has
  // fired it allocates nothing. Valid until the next call on this plugin; firings never nest.
  std::vector<AddGrid>& NewReport();
  // The inner cells of the slot's row (left or right edge) or column, in increasing x or y.
  static void InnerLine(const Map& map, GridPos slot, std::vector<GridPos>& out);
  // Gives perCell particles to every cell of the slot's inner line, marking the slot for each,
  // then reports them all (the line-feeding kinds differ only in perCell).
  void GiveAlongLine(ReactionContext& context, std::int32_t perCell);
  // The record's Arg1 as a decimal integer; std::invalid_argument naming the plugin otherwise.
  std::int32_t Arg1AsInt() const;

  std::shared_ptr<const Record> _cfgData;
  std::optional<std::string> _pluginNameKey;
  std::optional<std::string> _descriptionKey;
  std::int32_t _activeValue = 0;    // never set; read only by ConsumeZhongZi
  bool _isTriggerNotFirst = false;  // never set; read by IsTriggerLogic
  bool _hasTrigger = false;         // the trigger mark, cleared at every reaction start
  // The stored count the reports carry; only PluginElementFusionHandler, which nothing calls, raises it.
  std::int32_t _saveValue = 0;
  std::int32_t purchaseCostEnergy = 0;
  std::int32_t costEnergyWhenLoad = 0;  // never set; read by nothing
  std::int32_t costWhenClick = 100;     // share of the link cost
  std::vector<GridPos> _tempRowOrColumn;
  std::vector<GridPos> _innerLine;  // scratch of the line-feeding kinds
  std::vector<AddGrid> _report;     // see NewReport

 private:
  const Record& record() const;  // throws eng::UsageError when no record is bound
  bool _listening = false;
};

}  // namespace ember
