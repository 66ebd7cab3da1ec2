// SkillHelper: boost prototypes and granting.

#include "game/progression/SkillHelper.h"

#include "game/framework/ConfigMgr.h"
#include "game/framework/MyLog.h"
#include "game/progression/Boost_ChargeLimit.h"
#include "game/progression/Boost_EnergyCapacity.h"
#include "game/progression/Boost_FissionEnergy.h"
#include "game/progression/PlayerParts.h"
#include "game/progression/SkillManager.h"

#include <string>

namespace ember {
namespace {

// Keeps one prototype per boost class and grants boosts by copying them. A grant copies the
// prototype, checks that it is passive, finds the current player's SkillManager and hands the copy
// over; a step that fails logs and returns before anything is registered.
constexpr std::string_view kFallbackBoost = "Boost_1";  // the record a boost without its own reads

template <class T>
void addPrototype(std::map<std::string, std::unique_ptr<SkillBase>, std::less<>>& type) {
  // The key is the same kClassName that CreateSkill uses to look up the record. A second class
  // with an equal name would be ignored, since emplace keeps the first entry.
  type.emplace(std::string(T::kClassName), std::make_unique<T>());
}

}  // namespace

const std::map<std::string, std::unique_ptr<SkillBase>, std::less<>>& SkillHelper::Type() {
  // A static local, so the lambda runs once, on the first call, and later calls return the same
  // map.
  static const auto type = [] {
    std::map<std::string, std::unique_ptr<SkillBase>, std::less<>> t;
    addPrototype<Boost_ChargeLimit_1>(t);
    addPrototype<Boost_ChargeLimit_2>(t);
    addPrototype<Boost_ChargeLimit_3>(t);
    addPrototype<Boost_EnergyCapacity_1>(t);
    addPrototype<Boost_EnergyCapacity_2>(t);
    addPrototype<Boost_EnergyCapacity_3>(t);
    addPrototype<Boost_FissionEnergy_1>(t);
    addPrototype<Boost_FissionEnergy_2>(t);
    addPrototype<Boost_FissionEnergy_3>(t);
    return t;
  }();
  return type;
}

std::shared_ptr<const SkillBase::Record> SkillHelper::FindRecord(std::string_view className) {
  const auto tables = ConfigMgr::Instance()->Tables();
  if (!tables) {
    MyLog::Error("没有找到" + std::string(className) + "的数据配置");
    return nullptr;
  }
  if (auto record = tables->TbBoost().GetOrDefault(className)) return record;
  MyLog::Error("没有找到" + std::string(className) + "的数据配置");
  // The fallback can be absent too, so the result may still be null after the error line.
  return tables->TbBoost().GetOrDefault(kFallbackBoost);
}

std::shared_ptr<ISkill> SkillHelper::CopySkill(std::string_view id) {
  const auto& type = Type();
  // The std::less<> comparator lets find take the string_view without building a std::string.
  const auto it = type.find(id);
  if (it == type.end()) {
    MyLog::Warning("没有找到Id为[" + std::string(id) + "]的Boost");
    return nullptr;
  }
  return it->second->MakeCopy();
}

void SkillHelper::GainSkillDirectly(std::string_view id, ESkillPlace place) {
  auto skill = CopySkill(id);
  // CopySkill has already warned about an unknown id, so that case logs two lines.
  if (!skill) {
    MyLog::Warning("未找到[" + std::string(id) + "]的Boost");
    return;
  }
  if (skill->SkillType() != ESkillType::Passive) {
    MyLog::Error("未实现除被动之外的技能类型");
    return;
  }
  ember::SkillManager* manager = CurrentPlayerParts().skillManager;
  if (!manager) {
    MyLog::Error("没有技能管理器，无法获得[" + std::string(id) + "]");
    return;
  }
  // AddSkill registers the skill before it sends Evt_SkillChange, so listeners see a skill that is
  // already registered.
  manager->AddSkill(skill, place);
}

}  // namespace ember
