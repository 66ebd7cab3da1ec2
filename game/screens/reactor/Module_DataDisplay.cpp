// Module_DataDisplay: the readout's fixed-step poll.

#include "game/screens/reactor/Module_DataDisplay.h"

#include "engine/text/TextRenderer.h"

#include "game/levels/Level_V2.h"
#include "game/progression/Energy.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/bridge/SimUI_Button_Planet.h"

#include <string>

namespace ember {

// Rebuilds the text from scratch on each run, so nothing is cached and no change message is
// needed.
void Module_DataDisplay::onFixedUpdate() {
  if (!T_Dis) return;
  const SimUI_Button_Planet* card = nullptr;
  if (_navigationController && !_navigationController->Cards.empty()) card = _navigationController->Cards.front().get();
  // Later cards are not tried: a null first card or one without a level blanks the text.
  if (!card || !card->BingLevel) {
    T_Dis->text.clear();
    return;
  }
  // Without an energy reference the cost still shows, beside 0.
  const std::string have = energy ? std::to_string(energy->Value()) : "0";
  T_Dis->text = "跃迁所需能量：" + std::to_string(card->BingLevel->Cost()) + "\n当前能量：" + have;
}

}  // namespace ember
