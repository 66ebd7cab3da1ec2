// SimUI_Button_Grid: the touch control on one inner cell of the reactor. While the touch cursor
// rests on it, the cursor's number box shows the model's pile of that cell (read from the current
// map when the cursor enters). Made by GridManager, which sets IndexPos. Main thread only.
#pragma once

#include "game/framework/GridPos.h"
#include "game/ui/SimUI_Button.h"

#include <string_view>

namespace ember {

class SimUI_Button_Grid final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button_Grid";

  GridPos IndexPos;  // the inner cell this control stands on; set by GridManager

  // Sets IndexPos. GridManager sets the field itself when it builds the grid; nothing calls this.
  void OnSpawn(GridPos indexPos) { IndexPos = indexPos; }

 protected:
  void OnCursorEnter() override;  // the base behaviour, then the pile's count when it is 1 or more
  void OnCursorExit() override;   // the base behaviour, then the number box is hidden
};

}  // namespace ember
