// Boost_EnergyCapacity_1..3: raise the energy capacity by the record's Arg1.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/progression/BoostBase.h"
#include "game/progression/Effect_AddEnergyCapacity.h"

#include <string_view>

namespace ember {

// The class passes itself to BoostBase, which reads kClassName from it and builds the named
// effect: an Arg1 of "50" becomes Effect_AddEnergyCapacity(50).
class Boost_EnergyCapacity_1 final : public BoostBase<Boost_EnergyCapacity_1, Effect_AddEnergyCapacity> {
 public:
  // ClassName returns this text, so it has to differ between the tiers or two of them would answer
  // to one name.
  static constexpr std::string_view kClassName = "Boost_EnergyCapacity_1";
  static constexpr RegisterAttribute kRegister{"Skill"};
};
class Boost_EnergyCapacity_2 final : public BoostBase<Boost_EnergyCapacity_2, Effect_AddEnergyCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_EnergyCapacity_2";
  static constexpr RegisterAttribute kRegister{"Skill"};
};
// Adds no behaviour of its own; the tier's strength comes from its record.
class Boost_EnergyCapacity_3 final : public BoostBase<Boost_EnergyCapacity_3, Effect_AddEnergyCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_EnergyCapacity_3";
  static constexpr RegisterAttribute kRegister{"Skill"};
};

}  // namespace ember
