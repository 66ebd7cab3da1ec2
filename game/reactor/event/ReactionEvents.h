// ReactionEvents: the messages that narrate one chain reaction, in the order a reaction sends them.
// One header per group of the catalogue: the classes are a few lines each and read best side by side.
// Pooled: spawn with ReferencePool::Spawn<T>(), fill with Set, hand to EventBus::SendMessage.
#pragma once

#include "game/framework/GridPos.h"
#include "game/framework/IEventMessage.h"
#include "game/framework/KeptCapacity.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ember {

// Model objects the reaction's messages point at (game/reactor).
class Element;
class ReactionContext;

// Sent by Map.StartClick_V2 as the first message of a reaction; delivered now, listeners newest first.
// Heard by SimUI_EnergyBar. No data.
class StartLinkEvent final : public EventMessage<StartLinkEvent> {
 public:
  static constexpr std::string_view kClassName = "StartLinkEvent";

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

// Sent by Map.StartClick_V2 at the start of each layer; delivered now, listeners newest first.
// Heard by GridManager, Module_FissionDataDisplay, JumpingNumber and Player.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class NextLayerEvent final : public EventMessage<NextLayerEvent> {
 public:
  static constexpr std::string_view kClassName = "NextLayerEvent";

  std::int32_t layerCount = 0;  // counted from 0

  NextLayerEvent* Set(std::int32_t layerCount) {
    this->layerCount = layerCount;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("layerCount", layerCount); }
};

// One cell whose pile received particles, and the pile's particle count now.
struct FusionInfo {
  GridPos IndexPos;
  std::int32_t Value = 0;
  friend bool operator==(const FusionInfo&, const FusionInfo&) = default;
};

// Sent by Map.StartClick_V2 once per layer; delivered now, listeners newest first.
// Heard by SimUI_Element. Infos is copied in; empty stands for none; its storage outlives the message.
// OnSpawn resets Infos; the rest keeps its last values until Set.
class ElementFusionResultEvent final : public EventMessage<ElementFusionResultEvent> {
 public:
  static constexpr std::string_view kClassName = "ElementFusionResultEvent";
  using FusionInfo = ::ember::FusionInfo;

  KeptCapacity<std::vector<FusionInfo>> Infos;

  ElementFusionResultEvent* Set(std::span<const FusionInfo> Infos) {
    this->Infos.assign(Infos.begin(), Infos.end());
    return this;
  }

  void OnSpawn() override { Infos.clear(); }
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("Infos", ObjectSpanField::Of(std::span<const FusionInfo>(Infos)));
  }
};

// Sent by Element.ElementFissionHandler at every split, before ElementFissionEvent; delivered now, listeners newest
// first. Heard by Plugin_1, Plugin_15, Plugin_18, Plugin_27 and Plugin_EnergyRecycle while placed. Context and Element
// point at model objects: valid during the dispatch only. OnSpawn resets nothing: a reused message holds its last
// values until Set.
class Evt_Trigger_Fission final : public EventMessage<Evt_Trigger_Fission> {
 public:
  static constexpr std::string_view kClassName = "Evt_Trigger_Fission";

  ::ember::ReactionContext* Context = nullptr;
  ::ember::Element* Element = nullptr;  // the splitting pile
  std::int32_t PreValue = 0;            // particle count before the split
  std::int32_t CurValue = 0;            // and after it

  Evt_Trigger_Fission* Set(::ember::ReactionContext* Context, ::ember::Element* Element, std::int32_t PreValue,
                           std::int32_t CurValue) {
    this->Context = Context;
    this->Element = Element;
    this->PreValue = PreValue;
    this->CurValue = CurValue;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("Context", ObjectField::Of<::ember::ReactionContext>(Context));
    v.Field("Element", ObjectField::Of<::ember::Element>(Element));
    v.Field("PreValue", PreValue);
    v.Field("CurValue", CurValue);
  }
};

// Sent by Element.ElementFissionHandler at every split; delivered now, listeners newest first.
// Heard by SimUI_Element.
// OnSpawn resets from; the rest keeps its last values until Set.
class ElementFissionEvent final : public EventMessage<ElementFissionEvent> {
 public:
  static constexpr std::string_view kClassName = "ElementFissionEvent";

  GridPos from;  // the splitting cell

  ElementFissionEvent* Set(GridPos from) {
    this->from = from;
    return this;
  }

  void OnSpawn() override { from = {}; }
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("from", from); }
};

// Sent by Map.FusionOneGrid_V2 for each flying particle and each particle a plugin adds; delivered now, listeners
// newest first. Heard by SimUI_Element. OnSpawn resets nothing: a reused message holds its last values until Set.
class FissionElementMoveEvent final : public EventMessage<FissionElementMoveEvent> {
 public:
  static constexpr std::string_view kClassName = "FissionElementMoveEvent";

  GridPos FromIndex;  // where the particle comes from
  GridPos ToIndex;    // the cell it lands in or leaves through

  FissionElementMoveEvent* Set(GridPos FromIndex, GridPos ToIndex) {
    this->FromIndex = FromIndex;
    this->ToIndex = ToIndex;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("FromIndex", FromIndex);
    v.Field("ToIndex", ToIndex);
  }
};

// Sent by Map.Energy_Overflow just before the container is filled; delivered now, listeners newest first.
// Heard by Module_FissionDataDisplay.
// OnSpawn resets from, to; the rest keeps its last values until Set.
class ElementOverflow final : public EventMessage<ElementOverflow> {
 public:
  static constexpr std::string_view kClassName = "ElementOverflow";

  GridPos from;  // the particle's origin
  GridPos to;    // the edge cell it leaves through

  ElementOverflow* Set(GridPos from, GridPos to) {
    this->from = from;
    this->to = to;
    return this;
  }

  void OnSpawn() override {
    from = {};
    to = {};
  }
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("from", from);
    v.Field("to", to);
  }
};

// Sent by Map.StartClick_V2 at the end of each layer; delivered now, listeners newest first.
// Heard by SimUI_Element. No data.
class BeforeNowLayerEndEvent final : public EventMessage<BeforeNowLayerEndEvent> {
 public:
  static constexpr std::string_view kClassName = "BeforeNowLayerEndEvent";

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

// Sent by Map.StartClick_V2 right after BeforeNowLayerEndEvent; delivered now, listeners newest first.
// Heard by SimUI_Element. No data.
class NowLayerEndEvent final : public EventMessage<NowLayerEndEvent> {
 public:
  static constexpr std::string_view kClassName = "NowLayerEndEvent";

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

// Sent by Map.StartClick_V2 after the last layer when the layer limit was reached, before
// EndLinkEvent; delivered now, listeners newest first. Heard by WinPage and TutorialMgr. No data.
class GameWinEvent final : public EventMessage<GameWinEvent> {
 public:
  static constexpr std::string_view kClassName = "GameWinEvent";

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

// Sent by Map.StartClick_V2 as the last message of a reaction; delivered now, listeners newest first.
// Heard by SimUI_Button_StartLinkButton. No data.
class EndLinkEvent final : public EventMessage<EndLinkEvent> {
 public:
  static constexpr std::string_view kClassName = "EndLinkEvent";

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

// Sent by the ReactionContext constructor and its FissionCount and ElementZeroCount setters;
// delivered now, listeners newest first. Heard by Module_FissionDataDisplay. Context: valid during the dispatch only.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_ReactionContextChange final : public EventMessage<Evt_ReactionContextChange> {
 public:
  static constexpr std::string_view kClassName = "Evt_ReactionContextChange";

  ::ember::ReactionContext* Context = nullptr;

  Evt_ReactionContextChange* Set(::ember::ReactionContext* Context) {
    this->Context = Context;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("Context", ObjectField::Of<::ember::ReactionContext>(Context));
  }
};

}  // namespace ember
