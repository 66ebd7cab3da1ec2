// Effect_AddEnergy: adds a fixed amount of energy, takes it back on undo. Nothing grants it yet.
#pragma once

#include "game/progression/EffectBase.h"

#include <cstdint>

namespace ember {

class Effect_AddEnergy final : public EffectBase {
 public:
  explicit Effect_AddEnergy(std::int32_t energy) : _energy(energy) {}
  void OnActive() override;
  void OnDeActive() override;

 private:
  std::int32_t _energy;
};

}  // namespace ember
