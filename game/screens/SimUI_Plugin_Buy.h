// SimUI_Plugin_Buy: the buy control on an inventory block: shows the plugin's price and, on a tap,
// buys one unit; the block's count follows at its next fixed step. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <string_view>

namespace eng {
class TextRenderer;
}

namespace ember {

class SimUI_Plugin_Buy final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Plugin_Buy";

  eng::Ref<eng::TextRenderer> Price;  // scene content

 protected:
  void onStart() override;    // hooks the click, shows the price ...
  void onDestroy() override;  // ... and unhooks the click

 private:
  void OnClick();
  std::string_view BlockPlugin() const;  // the id of the block on this object, "" without one
};

}  // namespace ember
