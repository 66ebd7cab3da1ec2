// Energy_Overflow: the energy container. Counts the particles that leave the reactor (Value, up
// to Threshold) and how often the placed plugins fired in this reaction (ActiveCount, up to the
// ship's charge limit); locks at the limit. Driven by the reactor; a component on the player object.
// Fire count and state changes send Evt_EnergyContainerActiveCountChange; value and threshold none.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/GameEnums.h"
#include "game/framework/ModelBinding.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Spaceship;

class Energy_Overflow final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "Energy_Overflow";
  using EEnergyContainerState = ::ember::EEnergyContainerState;

  std::int32_t Value() const { return _value; }
  void SetValue(std::int64_t value);  // clamped to [0, Threshold]; no message

  std::int32_t Threshold() const { return _threshold; }
  // Plain field (saturating at the 32-bit range): the value is not re-clamped until its next write.
  void SetThreshold(std::int64_t threshold);

  std::int32_t ActiveCount() const { return _activeCount; }
  // 0 below 0, else min(count, charge limit); then the count message. Needs a bound ship.
  void SetActiveCount(std::int64_t count);
  std::int32_t MaxActiveCount() const;  // the ship's charge limit; 0 without a ship

  EEnergyContainerState State() const { return _state; }
  void SetState(EEnergyContainerState state);  // always sends the count message

  // Binds the ship, then State := Idle (one message).
  void SetModel(std::shared_ptr<Spaceship> ship);
  const std::shared_ptr<Spaceship>& Model() const { return _spaceship; }

  bool IsFull() const { return _value >= _threshold; }
  bool CanBeActive() const { return _activeCount < MaxActiveCount(); }

  // Value 0, then ActiveCount 0, then State Idle: two messages, the first with the old state.
  void Reset() override;

 private:
  bool hasShip(std::string_view operation) const;  // logs when the ship is missing
  void sendCount();

  std::shared_ptr<Spaceship> _spaceship;
  std::int32_t _value = 0;
  std::int32_t _threshold = 0;
  std::int32_t _activeCount = 0;
  EEnergyContainerState _state = EEnergyContainerState::Idle;
};

}  // namespace ember
