// Boost_FissionEnergy_1..3: raise the energy per split by the record's Arg1.
#pragma once

#include "game/progression/BoostBase.h"
#include "game/progression/Effect_AddFissionEnergy.h"

#include <string_view>

namespace ember {

class Boost_FissionEnergy_1 final : public BoostBase<Boost_FissionEnergy_1, Effect_AddFissionEnergy> {
 public:
  static constexpr std::string_view kClassName = "Boost_FissionEnergy_1";
};
class Boost_FissionEnergy_2 final : public BoostBase<Boost_FissionEnergy_2, Effect_AddFissionEnergy> {
 public:
  static constexpr std::string_view kClassName = "Boost_FissionEnergy_2";
};
class Boost_FissionEnergy_3 final : public BoostBase<Boost_FissionEnergy_3, Effect_AddFissionEnergy> {
 public:
  static constexpr std::string_view kClassName = "Boost_FissionEnergy_3";
};

}  // namespace ember
