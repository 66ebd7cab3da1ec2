// SkillManager: registration of the run's skills.

#include "game/progression/SkillManager.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ProgressionEvents.h"

#include <algorithm>

namespace ember {

void SkillManager::RegisterSkill(const std::shared_ptr<ISkill>& skill) {
  skill->SetIsValid(true);
  if (std::find(_addTemp.begin(), _addTemp.end(), skill) == _addTemp.end()) _addTemp.push_back(skill);
  skill->Register();
}

void SkillManager::DeregisterSkill(const std::shared_ptr<ISkill>& skill) {
  skill->SetIsValid(false);
  skill->DeRegister();
}

void SkillManager::AddSkill(const std::shared_ptr<ISkill>& skill, ESkillPlace place) {
  RegisterSkill(skill);
  EventBus::SendMessage(ReferencePool::Spawn<Evt_SkillChange>()->Set(EOperation::Add, place, skill.get()));
}

void SkillManager::RemoveSkill(const std::shared_ptr<ISkill>& skill) {
  DeregisterSkill(skill);
  EventBus::SendMessage(
      ReferencePool::Spawn<Evt_SkillChange>()->Set(EOperation::Remove, ESkillPlace::None, skill.get()));
}

void SkillManager::Reset() {
  // Forgotten, not deregistered: their effects stay applied.
  _addTemp.clear();
}

}  // namespace ember
