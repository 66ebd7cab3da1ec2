// SimUI_Plugin_Kuai: one inventory block of the plugin room: the plugin's sprite, name and count
// ("x" + count, dimmed at 0). A tap takes a picture of the plugin into the hand; the count follows
// the inventory every fixed step. Made by EngineerRoomMgr from its block template. Main thread.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <string>
#include <string_view>

namespace eng {
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace ember {

class SimUI_Plugin_Kuai final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Plugin_Kuai";

  std::string PluginID;
  // Scene content.
  eng::Ref<eng::SpriteRenderer> PluginSR;
  eng::Ref<eng::TextRenderer> Name;
  eng::Ref<eng::TextRenderer> Num;
  eng::Color countColor;  // the count's colour; at 0 the count and the sprite are drawn dimmed
  eng::Color dimColor;
  int num = 0;  // the count last read from the inventory

  void OnSpawn(std::string_view ID);
  // The inventory count of an id, 0 without an entry.
  static int CountOf(std::string_view ID);

 protected:
  void onStart() override;    // hooks the click ...
  void onDestroy() override;  // ... and unhooks it
  void onFixedUpdate() override;
  void OnCursorEnter() override;
  void OnCursorExit() override;

 private:
  void OnClick();
  void ShowCount();
};

}  // namespace ember
