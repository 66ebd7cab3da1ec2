// Boost_FissionEnergy_1..3: raise the energy per split by the record's Arg1.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/progression/BoostBase.h"
#include "game/progression/Effect_AddFissionEnergy.h"

#include <string_view>

namespace ember {

// The second template argument alone makes this a split-energy boost; parsing, applying and
// undoing are inherited from BoostBase.
class Boost_FissionEnergy_1 final : public BoostBase<Boost_FissionEnergy_1, Effect_AddFissionEnergy> {
 public:
  // Also opens the error logged when no record is found, so the log tells which tier had no
  // effect.
  static constexpr std::string_view kClassName = "Boost_FissionEnergy_1";
  static constexpr RegisterAttribute kRegister{"Skill"};
};
class Boost_FissionEnergy_2 final : public BoostBase<Boost_FissionEnergy_2, Effect_AddFissionEnergy> {
 public:
  static constexpr std::string_view kClassName = "Boost_FissionEnergy_2";
  static constexpr RegisterAttribute kRegister{"Skill"};
};
// Like the other tiers it needs its own instantiation line in BoostBase.cpp.
class Boost_FissionEnergy_3 final : public BoostBase<Boost_FissionEnergy_3, Effect_AddFissionEnergy> {
 public:
  static constexpr std::string_view kClassName = "Boost_FissionEnergy_3";
  static constexpr RegisterAttribute kRegister{"Skill"};
};

}  // namespace ember
