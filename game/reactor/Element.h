// Element: one particle pile in an inner cell of the reactor; a component of the object made from
// "Prefab/Element". The map's cell refers to it and the chain reaction splits it; the Player hooks
// its energy per split on OnElementFission after each map is set up. Main thread only.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/GridPos.h"
#include "game/run/Multicast.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace ember {

class ReactionContext;

class Element final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "Element";
  // A pile never holds more: gains past it are dropped instead of wrapping round.
  static constexpr std::int32_t kMaxValue = std::numeric_limits<std::int32_t>::max();

  // A fresh copy of the template "Prefab/Element" holding 0 particles. Throws eng::UsageError
  // when the template is not registered (the game content registers it at start-up).
  static Element* New();

  void SetModel(std::int32_t defaultValue) { _value = defaultValue; }  // map generation
  std::int32_t Value() const { return _value; }
  bool CheckFission() const { return _value > 3; }

  // The split: OnBeforeElementFission, then pays through OnElementFission, counts it on the
  // context, narrates it (Evt_Trigger_Fission, then ElementFissionEvent), then OnAfterElementFission.
  void ElementFissionHandler(ReactionContext& reactionContext);
  void ElementFusionHandler();  // one particle more, held to kMaxValue
  // mul > 0: the pile is multiplied (held to kMaxValue) and the real increase returned; else 0.
  std::int32_t ElementFusionMulHandler(std::int32_t mul);

  // Raises OnEnergyOverflow; nothing in the game calls it.
  void EnergyOverflowHandler() { OnEnergyOverflow.raise(); }

  // Raised in the hot path of every split: an empty list costs a size test and allocates nothing.
  // Only OnElementFission has a subscriber in the game (the Player's energy per split).
  Multicast<> OnBeforeElementFission;
  Multicast<> OnElementFission;
  Multicast<> OnAfterElementFission;
  Multicast<> OnEnergyOverflow;

  GridPos IndexPos;  // the pile's cell, set when it is put into a cell

 private:
  std::int32_t _value = 0;
  std::int32_t _valueLimit = 4;  // particles one split removes
};

}  // namespace ember
