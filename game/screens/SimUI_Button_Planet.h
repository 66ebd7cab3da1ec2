// SimUI_Button_Planet: a planet card of the bridge, bound to the level it offers. Only the binding
// exists so far: the travel readout reads it; the bridge page will give the card its look and taps.
#pragma once

#include "game/ui/SimUI_Button.h"

#include <memory>
#include <string_view>

namespace ember {

class Level_V2;

class SimUI_Button_Planet : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button_Planet";

  std::shared_ptr<Level_V2> BingLevel;  // the level the card offers; null until bound
};

}  // namespace ember
