// BoostBase<Derived, EffectT>: what the nine boosts share. On registration a boost parses its
// record's Arg1 as a decimal integer, appends a new EffectT of that amount and applies the whole
// effect list; on deregistration it undoes the list. Derived gives kClassName.
#pragma once

#include "game/progression/SkillBase.h"

#include <memory>
#include <string_view>

namespace ember {

template <class Derived, class EffectT>
class BoostBase : public SkillBase {
 public:
  std::string_view ClassName() const override { return Derived::kClassName; }
  std::shared_ptr<ISkill> MakeCopy() const override;  // SkillHelper::CreateSkill<Derived>()

 protected:
  void OnRegister() override;
  void OnDeRegister() override;
};

}  // namespace ember
