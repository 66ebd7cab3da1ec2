// Effect_AddFissionEnergy: raises the energy per split by an amount (the per-split boosts, and
// Plugin_1, which resizes it to the count of empty piles before each application).
#pragma once

#include "game/progression/EffectBase.h"

#include <cstdint>

namespace ember {

class Effect_AddFissionEnergy final : public EffectBase {
 public:
  Effect_AddFissionEnergy() = default;  // amount 0: the owner sets it before applying
  explicit Effect_AddFissionEnergy(std::int32_t change) : FissionEnergyChange(change) {}

  std::int32_t FissionEnergyChange = 0;

  void OnActive() override;
  void OnDeActive() override;
};

}  // namespace ember
