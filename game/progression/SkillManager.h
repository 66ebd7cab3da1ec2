// SkillManager: registers the boosts granted in this run (their effects apply on registration)
// and announces them with Evt_SkillChange. A component on the player object, reached through the
// Player. Reset forgets the skills without undoing their effects.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/GameEnums.h"
#include "game/progression/ISkill.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ember {

class SkillManager final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SkillManager";

  void RegisterSkill(const std::shared_ptr<ISkill>& skill);                // valid, kept, Register (effect applied)
  void DeregisterSkill(const std::shared_ptr<ISkill>& skill);              // not valid, DeRegister (undone); kept
  void AddSkill(const std::shared_ptr<ISkill>& skill, ESkillPlace place);  // register, then Evt_SkillChange Add
  void RemoveSkill(const std::shared_ptr<ISkill>& skill);                  // deregister, then Evt_SkillChange Remove
  void Reset();

  // Every skill registered since the last reset, in registration order (a set: no repeats).
  const std::vector<std::shared_ptr<ISkill>>& Skills() const { return _addTemp; }

 private:
  std::vector<std::shared_ptr<ISkill>> _addTemp;
};

}  // namespace ember
