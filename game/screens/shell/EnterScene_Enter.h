// EnterScene_Enter: waits one second of game time, then loads the game's first scene. For a scene
// that leads into the game (none does yet). Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace ember {

class EnterScene_Enter final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "EnterScene_Enter";
  static constexpr double kWaitSeconds = 1;  // scaled time

 protected:
  void onStart() override;

 private:
  static eng::Routine Enter(eng::Ref<EnterScene_Enter> self);
};

}  // namespace ember
