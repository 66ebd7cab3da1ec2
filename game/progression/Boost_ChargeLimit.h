// Boost_ChargeLimit_1..3: raise the ship's charge limit by the record's Arg1. The tiers differ
// only in the record they read (their class name).
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/progression/BoostBase.h"
#include "game/progression/Effect_ChargeLimitCapacity.h"

#include <string_view>

namespace ember {

class Boost_ChargeLimit_1 final : public BoostBase<Boost_ChargeLimit_1, Effect_ChargeLimitCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_ChargeLimit_1";
  static constexpr RegisterAttribute kRegister{"Skill"};
};
class Boost_ChargeLimit_2 final : public BoostBase<Boost_ChargeLimit_2, Effect_ChargeLimitCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_ChargeLimit_2";
  static constexpr RegisterAttribute kRegister{"Skill"};
};
class Boost_ChargeLimit_3 final : public BoostBase<Boost_ChargeLimit_3, Effect_ChargeLimitCapacity> {
 public:
  static constexpr std::string_view kClassName = "Boost_ChargeLimit_3";
  static constexpr RegisterAttribute kRegister{"Skill"};
};

}  // namespace ember
