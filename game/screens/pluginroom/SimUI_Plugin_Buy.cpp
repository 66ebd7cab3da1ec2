// SimUI_Plugin_Buy: price and purchase.

#include "game/screens/pluginroom/SimUI_Plugin_Buy.h"

#include "engine/core/Object.h"
#include "engine/text/TextRenderer.h"

#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Plugin.h"
#include "game/reactor/PluginHelper.h"
#include "game/run/Mgr.h"
#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"

#include <string>

namespace ember {

std::string_view SimUI_Plugin_Buy::BlockPlugin() const {
  const auto* block = object().getComponent<SimUI_Plugin_Kuai>();
  return block ? std::string_view(block->PluginID) : std::string_view();
}

bool SimUI_Plugin_Buy::CanBuy() const {
  Player* player = Mgr::Player().As<Player>();
  const ember::Plugin* inventory = player ? player->Plugin() : nullptr;
  return inventory && !BlockPlugin().empty() && inventory->IsUnlocked(BlockPlugin());
}

// A purchase of a plugin not unlocked does nothing: no box promises one.
void SimUI_Plugin_Buy::ShowCanBuy() {
  const bool can = CanBuy();
  Pub_SetEnable(can);
  if (Box && Box->activeSelf() != can) Box->setActive(can);
}

// The block is filled when it is made, before this control starts, so its id is known here.
void SimUI_Plugin_Buy::onStart() {
  onClick.AddListener(SimEvent::Action::Of<&SimUI_Plugin_Buy::OnClick>(this));
  ShowCanBuy();
  if (!Price) return;
  const auto copy = BlockPlugin().empty() ? nullptr : PluginHelper::GetPlugin(BlockPlugin());
  Price->text = "+ " + std::to_string(copy ? copy->PurchaseCostEnergy() : 0);
}

void SimUI_Plugin_Buy::onFixedUpdate() {
  SimUI_Button::onFixedUpdate();
  ShowCanBuy();
}

void SimUI_Plugin_Buy::onDestroy() { onClick.RemoveListener(SimEvent::Action::Of<&SimUI_Plugin_Buy::OnClick>(this)); }

void SimUI_Plugin_Buy::OnClick() {
  if (!BlockPlugin().empty()) PlayerHelper::PurchasePlugin(BlockPlugin());
}

}  // namespace ember
