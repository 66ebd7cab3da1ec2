// EEnergyContainerState: whether the energy container may still fire the placed plugins.
// Kept apart from Energy_Overflow (which names it as a nested alias) so that the messages can
// carry it without pulling in the component.
#pragma once

#include <cstdint>

namespace ember {

enum class EEnergyContainerState : std::int32_t {
  Idle = 0,  // may fire
  Lock = 1,  // fired as often as the ship's charge limit allows
};

}  // namespace ember
