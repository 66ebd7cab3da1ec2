// Boost_EnergyCapacity_1..3: raise the energy capacity by the record's Arg1.
#pragma once

#include "game/progression/BoostBase.h"
#include "game/progression/Effect_AddEnergyCapacity.h"

#include <string_view>

namespace ember {

class Boost_EnergyCapacity_1 final : public BoostBase<Boost_EnergyCapacity_1, Effect_AddEnergyCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_EnergyCapacity_1";
};
class Boost_EnergyCapacity_2 final : public BoostBase<Boost_EnergyCapacity_2, Effect_AddEnergyCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_EnergyCapacity_2";
};
class Boost_EnergyCapacity_3 final : public BoostBase<Boost_EnergyCapacity_3, Effect_AddEnergyCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_EnergyCapacity_3";
};

}  // namespace ember
