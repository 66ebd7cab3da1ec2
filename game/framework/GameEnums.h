// Enumerations that messages carry across subsystems, with their name tables (no reflection).
// The progression model names them too (Energy_Overflow's container state, the skill manager's
// operation and place): it uses these, so a message and its sender agree on one type.
#pragma once

#include <cstdint>
#include <string_view>

namespace ember {

enum class EOperation : std::int32_t { None = 0, Add = 1, Remove = 2 };
enum class ESkillPlace : std::int32_t { None = 0, TechTree = 1, Bar = 2 };
enum class EEnergyContainerState : std::int32_t { Idle = 0, Lock = 1 };

// The enumerator's own name, or "" for a value outside the enumeration.
constexpr std::string_view EnumName(EOperation v) {
  switch (v) {
    case EOperation::None:
      return "None";
    case EOperation::Add:
      return "Add";
    case EOperation::Remove:
      return "Remove";
  }
  return "";
}
constexpr std::string_view EnumName(ESkillPlace v) {
  switch (v) {
    case ESkillPlace::None:
      return "None";
    case ESkillPlace::TechTree:
      return "TechTree";
    case ESkillPlace::Bar:
      return "Bar";
  }
  return "";
}
constexpr std::string_view EnumName(EEnergyContainerState v) {
  switch (v) {
    case EEnergyContainerState::Idle:
      return "Idle";
    case EEnergyContainerState::Lock:
      return "Lock";
  }
  return "";
}

}  // namespace ember
