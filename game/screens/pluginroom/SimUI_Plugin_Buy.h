// SimUI_Plugin_Buy: the buy control on an inventory block: shows the plugin's price and, on a tap,
// buys one unit; the block's count follows at its next fixed step. Only an unlocked plugin can be
// bought: for any other the box is hidden and the control takes no tap. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <string_view>

namespace eng {
class Object;
class TextRenderer;
}  // namespace eng

namespace ember {

class SimUI_Plugin_Buy final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Plugin_Buy";

  // Scene content.
  eng::Ref<eng::TextRenderer> Price;
  eng::Ref<eng::Object> Box;  // the box drawn around the price; may be absent

  bool CanBuy() const;  // the block's plugin is unlocked

 protected:
  void onStart() override;        // hooks the click, shows the price ...
  void onDestroy() override;      // ... and unhooks the click
  void onFixedUpdate() override;  // the box follows an unlock

 private:
  void OnClick();
  std::string_view BlockPlugin() const;  // the id of the block on this object, "" without one
  void ShowCanBuy();
};

}  // namespace ember
