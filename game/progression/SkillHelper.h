// SkillHelper: the boost factory (one prototype per boost class, by class name) and the entry
// point that grants a boost to the scene player's SkillManager. Prototypes live for the process,
// have no record and are never registered. Main thread.
#pragma once

#include "game/framework/GameEnums.h"
#include "game/progression/SkillBase.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ember {

class SkillHelper {
 public:
  // Class name -> prototype, filled on first use in the order charge, capacity, per split (tiers 1-3).
  static const std::map<std::string, std::unique_ptr<SkillBase>, std::less<>>& Type();

  // A new T bound to the boost record named after T (the record "Boost_1" when there is none),
  // then awake.
  template <class T>
  static std::shared_ptr<T> CreateSkill() {
    auto skill = std::make_shared<T>();
    skill->SetConfig(FindRecord(T::kClassName));
    skill->Awake();
    return skill;
  }

  // A copy of the prototype of that id; none (with a warning) when there is no such boost.
  static std::shared_ptr<ISkill> CopySkill(std::string_view id);
  // Copies and registers the boost on the scene player's SkillManager, announcing the place.
  static void GainSkillDirectly(std::string_view id, ESkillPlace place);

  static std::string GetLoc_BoostName(std::string_view boostId) { return "T_" + std::string(boostId) + "_Name"; }
  static std::string GetLoc_BoostDesc(std::string_view boostId) { return "T_" + std::string(boostId) + "_Desc"; }

 private:
  // The record of that class name, else "Boost_1" after an error line; null when neither exists.
  static std::shared_ptr<const SkillBase::Record> FindRecord(std::string_view className);
};

}  // namespace ember
