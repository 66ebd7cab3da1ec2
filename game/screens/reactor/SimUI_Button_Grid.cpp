// SimUI_Button_Grid: shows the pile under the cursor in the cursor's number box.

#include "game/screens/reactor/SimUI_Button_Grid.h"

#include "game/levels/LevelManager.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/run/Mgr.h"
#include "game/ui/SimUI_Cursor.h"

namespace ember {

void SimUI_Button_Grid::OnCursorEnter() {
  SimUI_Button::OnCursorEnter();
  LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
  Map* map = levels ? levels->NowMap() : nullptr;
  if (!map || !map->IsInRange(IndexPos)) return;  // a smaller map has no cell here
  const Element* element = map->GetGrid(IndexPos)->Element();
  if (!element || element->Value() < 1) return;  // the number box keeps what it showed
  if (SimUI_Cursor* cursor = Cursor()) cursor->ShowNum(element->Value());
}

void SimUI_Button_Grid::OnCursorExit() {
  SimUI_Button::OnCursorExit();
  if (SimUI_Cursor* cursor = Cursor()) cursor->HideNum();
}

}  // namespace ember
