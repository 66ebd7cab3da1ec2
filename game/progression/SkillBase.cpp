// SkillBase: the shared steps of every skill.

#include "game/progression/SkillBase.h"

namespace ember {

// Sets the valid flag before calling a derived skill's hooks, and walks the effect list forwards
// to apply and backwards to undo.
const std::string& SkillBase::Id() const {
  // Filled on first read because a base constructor cannot call the pure virtual ClassName.
  if (_id.empty()) _id = std::string(ClassName());
  return _id;
}

void SkillBase::Awake() {
  _isValid = true;
  OnAwake();
}

void SkillBase::Register() { OnRegister(); }

void SkillBase::DeRegister() {
  _isValid = false;
  OnDeRegister();
}

void SkillBase::ActiveEffectList() {
  for (auto& effect : effectList) {
    effect->IsActive = true;
    effect->OnActive();
  }
}

void SkillBase::DeActiveEffectList() {
  for (auto it = effectList.rbegin(); it != effectList.rend(); ++it) {
    (*it)->OnDeActive();
    (*it)->IsActive = false;
  }
}

}  // namespace ember
