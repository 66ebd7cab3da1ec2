// PluginEvents: plugins placed, removed and fired, and the link cost they add up to.
// One header per group of the catalogue: the classes are a few lines each and read best side by side.
// Pooled: spawn with ReferencePool::Spawn<T>(), fill with Set, hand to EventBus::SendMessage.
#pragma once

#include "game/framework/GridPos.h"
#include "game/framework/IEventMessage.h"
#include "game/framework/KeptCapacity.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// Sent by MapGrid.SetPluginElement when a slot gets or loses its plugin; delivered now, listeners newest first.
// Heard by Map, Module_FissionDataDisplay and SimUI_Plugin.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class PluginEvent final : public EventMessage<PluginEvent> {
 public:
  static constexpr std::string_view kClassName = "PluginEvent";

  GridPos IndexPos;        // the slot's grid position
  std::string PluginID;    // empty: none (a removal from an empty slot)
  bool Is_Plugin = false;  // true: placed; false: removed

  PluginEvent* Set(GridPos IndexPos, std::string_view PluginID, bool Is_Plugin) {
    this->IndexPos = IndexPos;
    this->PluginID.assign(PluginID);
    this->Is_Plugin = Is_Plugin;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("IndexPos", IndexPos);
    v.Field("PluginID", std::string_view(PluginID));
    v.Field("Is_Plugin", Is_Plugin);
  }
};

// Sent by Map.RefreshLinkCost; delivered now, listeners newest first.
// Heard by SimUI_EnergyBar and SimUI_Button_StartLinkButton.
// OnSpawn resets toValue; the rest keeps its last values until Set.
class StartLinkCostValueChangeEvent final : public EventMessage<StartLinkCostValueChangeEvent> {
 public:
  static constexpr std::string_view kClassName = "StartLinkCostValueChangeEvent";

  std::int32_t toValue = 0;  // the link cost: the placed plugins' summed CostWhenClick

  StartLinkCostValueChangeEvent* Set(std::int32_t toValue) {
    this->toValue = toValue;
    return this;
  }

  void OnSpawn() override { toValue = 0; }
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("toValue", toValue); }
};

// One target cell of a plugin's firing and how many particles it was given.
struct AddGrid {
  GridPos to;
  std::int32_t value = 0;
  AddGrid(GridPos to, std::int32_t value) : to(to), value(value) {}
  friend bool operator==(const AddGrid&, const AddGrid&) = default;
};

// Sent by PluginElement_V2.Emit and the firing operations of the plugin kinds; delivered now, listeners newest first.
// Heard by SimUI_Plugin. toGrids is copied in; empty stands for none; its storage and pluginId's outlive the message.
// OnSpawn resets toGrids; the rest keeps its last values until Set.
class PluginElementGiveBackEvent final : public EventMessage<PluginElementGiveBackEvent> {
 public:
  static constexpr std::string_view kClassName = "PluginElementGiveBackEvent";
  using AddGrid = ::ember::AddGrid;

  KeptCapacity<std::string> pluginId;
  GridPos from;  // the plugin's slot
  KeptCapacity<std::vector<AddGrid>> toGrids;
  std::int32_t Value = 0;
  std::int32_t ActiveValue = 0;

  PluginElementGiveBackEvent* Set(std::string_view pluginId, GridPos from, std::span<const AddGrid> toGrids,
                                  std::int32_t Value, std::int32_t ActiveValue) {
    this->pluginId.assign(pluginId);
    this->from = from;
    this->toGrids.assign(toGrids.begin(), toGrids.end());
    this->Value = Value;
    this->ActiveValue = ActiveValue;
    return this;
  }

  void OnSpawn() override { toGrids.clear(); }
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("pluginId", std::string_view(pluginId));
    v.Field("from", from);
    v.Field("toGrids", ObjectSpanField::Of(std::span<const AddGrid>(toGrids)));
    v.Field("Value", Value);
    v.Field("ActiveValue", ActiveValue);
  }
};

// Sent by nobody yet (no plugin collects particles); delivered now, listeners newest first.
// Heard by SimUI_Plugin.
// OnSpawn resets from, to; the rest keeps its last values until Set.
class PluginElementCollectEvent final : public EventMessage<PluginElementCollectEvent> {
 public:
  static constexpr std::string_view kClassName = "PluginElementCollectEvent";

  GridPos from;
  GridPos to;
  std::int32_t Value = 0;        // the plugin's stored count
  std::int32_t ActiveValue = 0;  // its reactive value

  PluginElementCollectEvent* Set(GridPos from, GridPos to, std::int32_t Value, std::int32_t ActiveValue) {
    this->from = from;
    this->to = to;
    this->Value = Value;
    this->ActiveValue = ActiveValue;
    return this;
  }

  void OnSpawn() override {
    from = {};
    to = {};
  }
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("from", from);
    v.Field("to", to);
    v.Field("Value", Value);
    v.Field("ActiveValue", ActiveValue);
  }
};

// Sent by nobody yet (no plugin is limited to one firing); delivered now, listeners newest first.
// Heard by nobody.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class PluginElementOnceUsedTriggerEvent final : public EventMessage<PluginElementOnceUsedTriggerEvent> {
 public:
  static constexpr std::string_view kClassName = "PluginElementOnceUsedTriggerEvent";

  std::string Id;
  GridPos IndexPos;

  PluginElementOnceUsedTriggerEvent* Set(std::string_view Id, GridPos IndexPos) {
    this->Id.assign(Id);
    this->IndexPos = IndexPos;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("Id", std::string_view(Id));
    v.Field("IndexPos", IndexPos);
  }
};

}  // namespace ember
