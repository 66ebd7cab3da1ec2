// SimUI_Button_Trash: recycling the plugin in the hand.

#include "game/screens/pluginroom/SimUI_Button_Trash.h"

#include "engine/core/World.h"
#include "engine/text/TextRenderer.h"

#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Plugin.h"
#include "game/reactor/PluginHelper.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/ui/SimUI_Cursor.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ember {

// Shows what recycling pays and recycles the plugin in the hand when the touch ends over the
// control. The number is refreshed on each fixed update from payouts cached per plugin id, so
// PluginHelper is asked once per id and not on each refresh. The hand object's name serves as the
// plugin id both for the number and for the recycling.
std::int64_t SimUI_Button_Trash::PayoutOf(std::string_view pluginID) {
  const auto copy = PluginHelper::GetPlugin(pluginID);
  return std::int64_t{RAM::RECYCLE_ENEGRY} + (copy ? copy->RecycleValue() : 0);
}

std::int64_t SimUI_Button_Trash::CachedPayout(std::string_view pluginID) {
  if (auto it = _payouts.find(pluginID); it != _payouts.end()) return it->second;
  // An entry is never refreshed, so this relies on a plugin's recycle value staying the same while
  // the control lives.
  return _payouts.emplace(std::string(pluginID), PayoutOf(pluginID)).first->second;
}

std::string SimUI_Button_Trash::PayoutText() {
  const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (data && data->PlayerCurrentHandPlugin) return std::to_string(CachedPayout(data->PlayerCurrentHandPlugin->name()));
  Player* player = Mgr::Player().As<Player>();
  const ember::Plugin* inventory = player ? player->Plugin() : nullptr;
  std::vector<std::string_view> ids;
  if (inventory) {
    for (const std::string& id : inventory->AllUnlockedPlugin()) ids.emplace_back(id);
    // An id that is both unlocked and held appears twice, which does no harm because just the
    // lowest and highest payouts count.
    for (const PluginInfo& held : inventory->HavePluginInfos()) ids.emplace_back(held.id);
  }
  if (ids.empty()) return std::to_string(RAM::RECYCLE_ENEGRY);  // nothing to recycle: the bonus alone
  std::int64_t lo = CachedPayout(ids.front()), hi = lo;
  for (std::string_view id : ids) {
    const std::int64_t pay = CachedPayout(id);
    lo = std::min(lo, pay);
    hi = std::max(hi, pay);
  }
  // Payouts of 5, 8 and 5 give "5~8"; if all are 5 the text is "5".
  return lo == hi ? std::to_string(lo) : std::to_string(lo) + "~" + std::to_string(hi);
}

void SimUI_Button_Trash::onStart() {
  if (Num) Num->text = PayoutText();
}

void SimUI_Button_Trash::onFixedUpdate() {
  SimUI_Button::onFixedUpdate();
  if (Num) Num->text = PayoutText();
}

void SimUI_Button_Trash::OnCursorHovering() {
  SimUI_Button::OnCursorHovering();
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  SimUI_Cursor* cursor = Cursor();
  // Continues only once the touch has ended with a plugin in the hand; a finger still down is just
  // passing over.
  if (!data || !cursor || cursor->IsTouching() || !data->PlayerCurrentHandPlugin) return;
  const std::string id = data->PlayerCurrentHandPlugin->name();
  // Paid only for a unit actually taken: a hand copy of a plugin no longer held earns nothing.
  if (PlayerHelper::DropPlugin(id)) PlayerHelper::AddEnergy(RAM::RECYCLE_ENEGRY);
  Play(FBs_OnRecycle);
  // The hand is emptied whether or not a unit was taken, and the null reference keeps the next
  // hovering frame from recycling again.
  eng::destroy(data->PlayerCurrentHandPlugin.get());
  data->PlayerCurrentHandPlugin = nullptr;
}

}  // namespace ember
