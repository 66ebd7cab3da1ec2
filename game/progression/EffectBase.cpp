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

}  // namespace ember
