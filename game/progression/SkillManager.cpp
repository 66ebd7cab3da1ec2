// SkillManager: registration of the run's skills.

#include "game/progression/SkillManager.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/progression/event/ProgressionEvents.h"

#include <algorithm>
#include <cstddef>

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
  _skills.clear();
  _addTemp.clear();
}

void SkillManager::OnUpdate() {  // NOLINT(bugprone-virtual-near-miss)
  for (auto i = _skills.size(); i-- > 0;) {
    if (_skills[i]->IsValid()) continue;
    const std::shared_ptr<ISkill> removed = _skills[i];
    _skills.erase(_skills.begin() + static_cast<std::ptrdiff_t>(i));
    removed->Destroy();
  }
  // Each valid skill joins once: appending the whole set on every pass would update a skill once
  // more each pass, and bring back the ones just dropped.
  for (const auto& skill : _addTemp)
    if (skill->IsValid() && std::find(_skills.begin(), _skills.end(), skill) == _skills.end()) _skills.push_back(skill);
  for (const auto& skill : _skills)
    if (skill->IsValid()) skill->Update();
}

}  // namespace ember
