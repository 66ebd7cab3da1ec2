// Effect_GainPluginOfRarity: gains one plugin of a rarity, drawn with the seeded generator from
// the plugin table in record order. Has no undo. Nothing grants it yet.
#pragma once

#include "game/config/plugin/ERarelity.h"
#include "game/progression/EffectBase.h"

namespace ember {

class Effect_GainPluginOfRarity final : public EffectBase {
 public:
  explicit Effect_GainPluginOfRarity(cfg::plugin::ERarelity rarelity) : _rarelity(rarelity) {}
  void OnActive() override;

 private:
  cfg::plugin::ERarelity _rarelity;
};

}  // namespace ember
