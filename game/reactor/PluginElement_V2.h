// PluginElement_V2: the base of every plugin kind: a plain object bound to the plugin record whose
// ID is its class name, placed in an edge slot of a map. Holds the hooks the map runs in slot order
// (placed, pulled out, layer start, firing), the line and facing cell geometry and Emit. Shared (std::shared_ptr) by
// the map slot, the level manager's carried plugins and any view that asked the factory for a copy. Made only by
// PluginHelper. Main thread.
#pragma once

#include "game/config/plugin/Plugin.h"
#include "game/framework/GridPos.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class IEventMessage;
class Map;
class PluginHelper;
class ReactionContext;
struct AddGrid;

class PluginElement_V2 {
 public:
  using Record = cfg::plugin::Plugin;

  PluginElement_V2();
  virtual ~PluginElement_V2();  // a split listener still subscribed stops listening here
  PluginElement_V2(const PluginElement_V2&) = delete;
  PluginElement_V2& operator=(const PluginElement_V2&) = delete;

  // The record's values. Every copy made by the factory has a record.
  void SetConfig(std::shared_ptr<const Record> cfgData);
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
  virtual std::shared_ptr<PluginElement_V2> MakeCopy() const;

  // --- what the map calls, in slot order
  // Fires at every firing of the reaction: no kind is limited to once, whatever its record's
  // IsActiveOnce says.
  void ActivePlugin(ReactionContext& reactionContext) { OnActive(reactionContext); }
  void NewLayerHandler(ReactionContext& reactionContext) { OnNewLayerStart(reactionContext); }
  void PluginInHandler(ReactionContext& reactionContext) { OnPluginIn(reactionContext); }
  void PulloutHandler(ReactionContext& reactionContext) { OnPullout(reactionContext); }

  GridPos IndexPos;  // the slot; set when the plugin is placed

  // --- operations the kinds share; public so that tests pin the geometry
  // The inner cell next to the slot; (0, 0) for a position on no edge.
  static GridPos GetPluginElementPos(const Map& map, GridPos pluginPos);
  // The slot's line of inner cells, from the cell next to the plugin outward. Returns this
  // plugin's scratch list: valid until the next call on this plugin.
  const std::vector<GridPos>& GetRowOrColumn(const Map& map, GridPos pluginPos);
  // Gives count particles, one at a time, to the first pile of the line that holds any, then
  // reports it; nothing when the line holds no particles.
  void Emit(ReactionContext& context, std::int32_t count);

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
  // slot for the next layer, and report what was given.
  void Give(ReactionContext& context, GridPos cell, std::int32_t count);
  void Mark(ReactionContext& context);
  void Report(std::vector<AddGrid> toGrids);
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
  std::int32_t _saveValue = 0;  // the stored count the reports carry; nothing raises it
  std::int32_t purchaseCostEnergy = 0;
  std::int32_t costWhenClick = 100;  // share of the link cost
  std::vector<GridPos> _tempRowOrColumn;

 private:
  const Record& record() const;  // throws eng::UsageError when no record is bound
  bool _listening = false;
};

}  // namespace ember
