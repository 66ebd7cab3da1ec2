// EffectBase: apply and undo without guards; the subclasses change one number each.

#include "game/progression/EffectBase.h"

namespace ember {

void EffectBase::Active() {
  IsActive = true;
  OnActive();
}

void EffectBase::DeActive() {
  OnDeActive();
  IsActive = false;
}

std::string EffectBase::GetDesc() const { return "没有实现描述"; }

}  // namespace ember
