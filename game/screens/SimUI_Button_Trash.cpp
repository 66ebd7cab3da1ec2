// SimUI_Button_Trash: recycling the plugin in the hand.

#include "game/screens/SimUI_Button_Trash.h"

#include "engine/core/World.h"
#include "engine/text/TextRenderer.h"

#include "game/player/PlayerHelper.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/ui/SimUI_Cursor.h"

#include <string>

namespace ember {

void SimUI_Button_Trash::onStart() {
  if (Num) Num->text = std::to_string(RAM::RECYCLE_ENEGRY);
}

void SimUI_Button_Trash::OnCursorHovering() {
  SimUI_Button::OnCursorHovering();
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  SimUI_Cursor* cursor = Cursor();
  if (!data || !cursor || cursor->IsTouching() || !data->PlayerCurrentHandPlugin) return;
  const std::string id = data->PlayerCurrentHandPlugin->name();
  // Paid only for a unit actually taken: a hand copy of a plugin no longer held earns nothing.
  if (PlayerHelper::DropPlugin(id)) PlayerHelper::AddEnergy(RAM::RECYCLE_ENEGRY);
  Play(FBs_OnRecycle);
  eng::destroy(data->PlayerCurrentHandPlugin.get());
  data->PlayerCurrentHandPlugin = nullptr;
}

}  // namespace ember
