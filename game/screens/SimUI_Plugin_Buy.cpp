// SimUI_Plugin_Buy: price and purchase.

#include "game/screens/SimUI_Plugin_Buy.h"

#include "engine/core/Object.h"
#include "engine/text/TextRenderer.h"

#include "game/player/PlayerHelper.h"
#include "game/reactor/PluginHelper.h"
#include "game/screens/SimUI_Plugin_Kuai.h"

#include <string>

namespace ember {

std::string_view SimUI_Plugin_Buy::BlockPlugin() const {
  const auto* block = object().getComponent<SimUI_Plugin_Kuai>();
  return block ? std::string_view(block->PluginID) : std::string_view();
}

// The block is filled when it is made, before this control starts, so its id is known here.
void SimUI_Plugin_Buy::onStart() {
  onClick.AddListener(SimEvent::Action::Of<&SimUI_Plugin_Buy::OnClick>(this));
  if (!Price) return;
  const auto copy = BlockPlugin().empty() ? nullptr : PluginHelper::GetPlugin(BlockPlugin());
  Price->text = "+ " + std::to_string(copy ? copy->PurchaseCostEnergy() : 0);
}

void SimUI_Plugin_Buy::onDestroy() { onClick.RemoveListener(SimEvent::Action::Of<&SimUI_Plugin_Buy::OnClick>(this)); }

void SimUI_Plugin_Buy::OnClick() {
  if (!BlockPlugin().empty()) PlayerHelper::PurchasePlugin(BlockPlugin());
}

}  // namespace ember
