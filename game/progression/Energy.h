// Energy: the player's energy account (energy now, capacity, energy paid per split), a component
// on the scene's player object. Every change of energy or capacity sends EnergyChangeEvent at once;
// sums are taken in 64 bits and clamped, so no amount wraps around (energy in [0, capacity],
// capacity in [0, 2^31-1]). Main thread; reached through Player::Energy().
#pragma once

#include "engine/core/Component.h"

#include "game/framework/ModelBinding.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Spaceship;

class Energy final : public eng::Component, public ISetModel<std::shared_ptr<Spaceship>>, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "Energy";

  // Scene setting: the cap on the energy per split for changes through SetFissionEnergy.
  void SetMaxFissionEnergy(std::int32_t cap) { _maxFissionEnergy = cap; }
  std::int32_t MaxFissionEnergy() const { return _maxFissionEnergy; }

  std::int32_t Value() const { return _nowEnergy; }
  std::int32_t MaxValue() const { return _maxEnergy; }

  std::int32_t FissionEnergy() const { return _fissionEnergy; }
  // Logs the value before the change, then stores max(1, min(value, cap)); no message.
  void SetFissionEnergy(std::int64_t value);

  // The bound ship's starting values (a bound ship is required).
  std::int32_t InitEnergy() const;
  std::int32_t InitMaxEnergy() const;

  // Binds the ship and takes its starting energy and capacity, and 10 per split, directly.
  void SetModel(std::shared_ptr<Spaceship> ship) override;
  const std::shared_ptr<Spaceship>& Model() const { return _model; }

  // energy := clamp(energy + change, 0, capacity); always sends EnergyChangeEvent.
  void SetEnergyChange(std::int64_t change);
  // capacity := clamp(capacity + change, 0, 2^31-1); energy above it comes down to it. One message.
  void SetMaxEnergyChange(std::int64_t change);
  void AddEnergy(std::int64_t change) { SetEnergyChange(change); }
  // Nothing in the game calls these two. Paying never refuses: the energy stops at 0.
  bool CanConsumeEnergy() const { return true; }
  bool ConsumeEnergy(std::int64_t value);

  // Energy back to the ship's InitEnergy (no message), energy per split to 1 (logged, capped).
  // The capacity stays as boosts left it.
  void Reset() override;

 private:
  void sendChange(std::int32_t change);

  std::shared_ptr<Spaceship> _model;
  std::int32_t _nowEnergy = 0;
  std::int32_t _maxEnergy = 0;
  std::int32_t _fissionEnergy = 0;
  std::int32_t _maxFissionEnergy = 0;
};

}  // namespace ember
