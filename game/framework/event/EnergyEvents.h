// EnergyEvents: energy, the energy container, the ship's charge limit, steps and the end of a run.
// One header per group of the catalogue: the classes are a few lines each and read best side by side.
// Pooled: spawn with ReferencePool::Spawn<T>(), fill with Set, hand to EventBus::SendMessage.
#pragma once

#include "game/framework/GameEnums.h"
#include "game/framework/IEventMessage.h"

#include <cstdint>
#include <string_view>

namespace ember {

// Sent by Energy.SetEnergyChange and Energy.SetMaxEnergyChange; delivered now, listeners newest first.
// Heard by Module_FissionDataDisplay and SimUI_EnergyBar.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class EnergyChangeEvent final : public EventMessage<EnergyChangeEvent> {
 public:
  static constexpr std::string_view kClassName = "EnergyChangeEvent";

  std::int32_t changeValue = 0;  // the change actually applied
  std::int32_t finalValue = 0;   // the energy now
  std::int32_t maxValue = 0;     // the energy capacity now

  EnergyChangeEvent* Set(std::int32_t changeValue, std::int32_t finalValue, std::int32_t maxValue) {
    this->changeValue = changeValue;
    this->finalValue = finalValue;
    this->maxValue = maxValue;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("changeValue", changeValue);
    v.Field("finalValue", finalValue);
    v.Field("maxValue", maxValue);
  }
};

// Sent by the ship's ChargeLimit setter; delivered now, listeners newest first.
// Heard by Module_FissionDataDisplay.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_ChargeLimitChange final : public EventMessage<Evt_ChargeLimitChange> {
 public:
  static constexpr std::string_view kClassName = "Evt_ChargeLimitChange";

  std::int32_t NewChargeLimit = 0;

  Evt_ChargeLimitChange* Set(std::int32_t NewChargeLimit) {
    this->NewChargeLimit = NewChargeLimit;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("NewChargeLimit", NewChargeLimit); }
};

// Sent by the container's ActiveCount and State setters; delivered now, listeners newest first.
// Heard by Module_FissionDataDisplay.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_EnergyContainerActiveCountChange final : public EventMessage<Evt_EnergyContainerActiveCountChange> {
 public:
  static constexpr std::string_view kClassName = "Evt_EnergyContainerActiveCountChange";

  std::int32_t ActiveCount = 0;     // the container's fire count
  std::int32_t MaxActiveCount = 0;  // the ship's charge limit
  EEnergyContainerState State = EEnergyContainerState::Idle;

  Evt_EnergyContainerActiveCountChange* Set(std::int32_t ActiveCount, std::int32_t MaxActiveCount,
                                            EEnergyContainerState State) {
    this->ActiveCount = ActiveCount;
    this->MaxActiveCount = MaxActiveCount;
    this->State = State;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("ActiveCount", ActiveCount);
    v.Field("MaxActiveCount", MaxActiveCount);
    v.EnumField("State", EnumName(State), static_cast<std::int32_t>(State));
  }
};

// Sent by Player.ConsumeStep; delivered now, listeners newest first.
// Heard by Module_FissionDataDisplay, SimUI_Button_StartLinkButton and SimUI_Element. No data.
class HaveNoneStepRemainEvent final : public EventMessage<HaveNoneStepRemainEvent> {
 public:
  static constexpr std::string_view kClassName = "HaveNoneStepRemainEvent";

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

// Sent by the planet card's click when the energy is below the planet's cost; delivered now, listeners newest first.
// Heard by LosePage, Player and TutorialMgr. No data.
class GameOverEvent final : public EventMessage<GameOverEvent> {
 public:
  static constexpr std::string_view kClassName = "GameOverEvent";

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

}  // namespace ember
