// BoostBase: the nine boosts' registration; every instantiation lives in this file.

#include "game/progression/BoostBase.h"

#include "game/config/DecimalText.h"
#include "game/config/TableFormatError.h"
#include "game/framework/MyLog.h"
#include "game/progression/Boost_ChargeLimit.h"
#include "game/progression/Boost_EnergyCapacity.h"
#include "game/progression/Boost_FissionEnergy.h"
#include "game/progression/SkillHelper.h"

#include <string>

namespace ember {

template <class Derived, class EffectT>
std::shared_ptr<ISkill> BoostBase<Derived, EffectT>::MakeCopy() const {
  // Builds a new Derived through the factory and passes nothing of this object, so effects already
  // in this effectList are not handed over.
  return SkillHelper::CreateSkill<Derived>();
}

template <class Derived, class EffectT>
void BoostBase<Derived, EffectT>::OnRegister() {
  SkillBase::OnRegister();
  if (!_cfgData) {
    // Neither the boost's own record nor the fallback "Boost_1" exists: nothing to apply.
    MyLog::Error(std::string(Derived::kClassName) + "没有数据配置，效果未生效");
    return;
  }
  // The test is for a missing value, not for zero: "20" gives an effect of 20 and "0" is accepted
  // as 0, while text that is no decimal integer throws before effectList is touched.
  const auto amount = cfg::parseDecimalInt32(_cfgData->Arg1);
  if (!amount) {
    throw cfg::TableFormatError("tech_tbboost.json", "ID \"" + _cfgData->ID + "\"", "Arg1", "a decimal integer",
                                "\"" + _cfgData->Arg1 + "\"");
  }
  effectList.push_back(std::make_unique<EffectT>(*amount));
  ActiveEffectList();  // also the effects of earlier registrations
}

template <class Derived, class EffectT>
void BoostBase<Derived, EffectT>::OnDeRegister() {
  SkillBase::OnDeRegister();
  // Undoes the effects through the same list that OnRegister filled, so the amounts taken back are
  // those parsed then, not read from the record again.
  DeActiveEffectList();
}

// The member bodies are in this source file, so each pair of boost and effect must be instantiated
// here; a new tier without its line would fail to link.
template class BoostBase<Boost_ChargeLimit_1, Effect_ChargeLimitCapacity>;
template class BoostBase<Boost_ChargeLimit_2, Effect_ChargeLimitCapacity>;
template class BoostBase<Boost_ChargeLimit_3, Effect_ChargeLimitCapacity>;
template class BoostBase<Boost_EnergyCapacity_1, Effect_AddEnergyCapacity>;
template class BoostBase<Boost_EnergyCapacity_2, Effect_AddEnergyCapacity>;
template class BoostBase<Boost_EnergyCapacity_3, Effect_AddEnergyCapacity>;
template class BoostBase<Boost_FissionEnergy_1, Effect_AddFissionEnergy>;
template class BoostBase<Boost_FissionEnergy_2, Effect_AddFissionEnergy>;
template class BoostBase<Boost_FissionEnergy_3, Effect_AddFissionEnergy>;

}  // namespace ember
