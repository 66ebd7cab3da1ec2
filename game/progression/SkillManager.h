// SkillManager: registers the boosts granted in this run (their effects apply on registration)
// and announces them with Evt_SkillChange. A component on the player object, reached through the
// Player. Reset forgets the skills without undoing their effects. OnUpdate, the per-pass update
// of active skills, has no caller: every boost is passive.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/GameEnums.h"
#include "game/framework/ModelBinding.h"
#include "game/progression/ISkill.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ember {

class SkillManager final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "SkillManager";

  void RegisterSkill(const std::shared_ptr<ISkill>& skill);                // valid, kept, Register (effect applied)
  void DeregisterSkill(const std::shared_ptr<ISkill>& skill);              // not valid, DeRegister (undone); kept
  void AddSkill(const std::shared_ptr<ISkill>& skill, ESkillPlace place);  // register, then Evt_SkillChange Add
  void RemoveSkill(const std::shared_ptr<ISkill>& skill);                  // deregister, then Evt_SkillChange Remove
  void ActiveSkillDirectly(const std::shared_ptr<ISkill>& skill) { skill->Active(); }  // no caller
  void Reset() override;  // empties both lists without deregistering
  // One pass: drops the skills no longer valid from the update list (each gets Destroy), takes
  // in the valid registered skills it lacks, then calls Update on every valid one. Not the
  // engine's per-frame hook: the name is the game's own, and nothing calls it.
  void OnUpdate();  // NOLINT(bugprone-virtual-near-miss)

  // Every skill registered since the last reset, in registration order (a set: no repeats).
  const std::vector<std::shared_ptr<ISkill>>& Skills() const { return _addTemp; }
  // The skills the per-pass update works on.
  const std::vector<std::shared_ptr<ISkill>>& UpdatedSkills() const { return _skills; }

 private:
  std::vector<std::shared_ptr<ISkill>> _skills;
  std::vector<std::shared_ptr<ISkill>> _addTemp;
};

}  // namespace ember
