// SimUI_Button_StartGame: a marker component on the main menu's start object, without fields or
// behaviour. Not a SimUI_Button: the start button's behaviour lives in the shell.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace ember {

class SimUI_Button_StartGame final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button_StartGame";
};

}  // namespace ember
