// Effect_NavigationEnhance: raises the ship's scan count. Nothing grants it yet.
#pragma once

#include "game/progression/EffectBase.h"

#include <cstdint>

namespace ember {

class Effect_NavigationEnhance final : public EffectBase {
 public:
  explicit Effect_NavigationEnhance(std::int32_t change) : _scanNumChange(change) {}
  void OnActive() override;
  void OnDeActive() override;

 private:
  std::int32_t _scanNumChange;
};

}  // namespace ember
