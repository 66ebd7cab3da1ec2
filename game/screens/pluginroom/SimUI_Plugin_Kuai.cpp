// SimUI_Plugin_Kuai: filling a block, its count and its tap.

#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/player/Player.h"
#include "game/progression/Plugin.h"
#include "game/reactor/PluginHelper.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pluginroom/EngineerRoomMgr.h"
#include "game/ui/SimUI_Cursor.h"

namespace ember {

// Follows player, inventory, then entry, and any missing link ends in 0, so a block filled before
// there is a player reads as "x0" instead of failing.
int SimUI_Plugin_Kuai::CountOf(std::string_view ID) {
  Player* player = Mgr::Player().As<Player>();
  const ember::Plugin* inventory = player ? player->Plugin() : nullptr;
  const PluginInfo* info = inventory ? inventory->HavePluginsInfo(ID) : nullptr;
  return info ? info->count : 0;
}

// Sets the id first, since the name falls back to it and later steps look the count up by it. An
// id that PluginHelper does not know shows as its own text.
void SimUI_Plugin_Kuai::OnSpawn(std::string_view ID) {
  PluginID.assign(ID);
  if (EngineerRoomMgr* room = EngineerRoomMgr::Instance())
    if (PluginSR) PluginSR->sprite = room->SpriteOf(ID);
  if (Name) {
    const auto copy = PluginHelper::GetPlugin(ID);
    Name->text = copy ? copy->PluginName() : PluginID;
  }
  num = CountOf(ID);
  ShowCount();
}

void SimUI_Plugin_Kuai::ShowCount() {
  const bool none = num <= 0;
  if (Num) {
    Num->text = "x" + std::to_string(num);
    Num->color = none ? dimColor : countColor;
  }
  if (PluginSR) PluginSR->color = none ? dimColor : countColor;
}

void SimUI_Plugin_Kuai::onStart() { onClick.AddListener(SimEvent::Action::Of<&SimUI_Plugin_Kuai::OnClick>(this)); }

void SimUI_Plugin_Kuai::onDestroy() { onClick.RemoveListener(SimEvent::Action::Of<&SimUI_Plugin_Kuai::OnClick>(this)); }

void SimUI_Plugin_Kuai::onFixedUpdate() {
  SimUI_Button::onFixedUpdate();
  // Read again each step because purchases change the inventory without telling the block.
  num = CountOf(PluginID);
  ShowCount();
}

void SimUI_Plugin_Kuai::OnCursorEnter() {
  SimUI_Button::OnCursorEnter();
  if (PluginID.empty()) return;
  if (SimUI_Cursor* cursor = Cursor())
    if (const auto copy = PluginHelper::GetPlugin(PluginID)) cursor->ShowInfo(copy->Description());
}

void SimUI_Plugin_Kuai::OnCursorExit() {
  SimUI_Button::OnCursorExit();
  if (SimUI_Cursor* cursor = Cursor()) cursor->HideInfo();
}

void SimUI_Plugin_Kuai::OnClick() {
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  // Taps do nothing while a link runs. The count tested here is the stored one, so it can be one
  // fixed step old.
  if ((data && data->IsLinkRunning) || num <= 0) return;
  if (EngineerRoomMgr* room = EngineerRoomMgr::Instance()) room->Pub_CopyPluginToHand(PluginID);
  // Refreshes the stored count at once, so a second tap before the next fixed step is tested
  // against the new value. The drawn text waits for that step.
  num = CountOf(PluginID);
}

}  // namespace ember
