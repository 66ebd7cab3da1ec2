// EventBusDriver: the component on the "[EventBus]" object that pumps posted messages once a
// frame. Made by EventBus::Initialize; GameMain pumps a second time in its own update.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace ember {

class EventBusDriver final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "EventBusDriver";

 protected:
  void onUpdate() override;
};

}  // namespace ember
