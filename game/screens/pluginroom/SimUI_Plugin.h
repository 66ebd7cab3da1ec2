// SimUI_Plugin: the view and touch control of one edge slot of the reactor. Shows the plugin
// placed there (sprite and "stored/reactive" value text), takes a held plugin released over it,
// lifts a placed plugin back into the hand when a touch that began on it moves, and during a
// replay shows each particle its plugin gives out flying from the slot to its cell, one 0.1 s
// display step per particle. Twenty of them stand around the grid. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/framework/GridPos.h"
#include "game/ui/SimUI_Button.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class FeedbackPlayer;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace ember {

class Evt_EnterPage;
class PluginElementCollectEvent;
class PluginElementGiveBackEvent;
class PluginEvent;

class SimUI_Plugin final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Plugin";
  // Piles reach 2^31 - 1: one step and one ball per particle would queue years of replay. A
  // normal give (42 at most, from the 42nd-split plugin) stays one step per particle.
  static constexpr std::int64_t kMaxStepsPerGive = 64;

  // Scene content.
  GridPos IndexPos;
  std::string PluginID;  // "" while the slot is empty
  eng::Ref<eng::SpriteRenderer> PluginSR;
  eng::Ref<eng::TextRenderer> CurrentEnergyText;
  std::string Template_Ball;  // template path of one particle ball
  eng::Ref<eng::FeedbackPlayer> FBs_Plugin;
  eng::Ref<eng::FeedbackPlayer> FBs_Plugout;
  eng::Ref<eng::FeedbackPlayer> FBs_EnterPage;
  eng::Ref<eng::FeedbackPlayer> FBs_ExitPage;
  eng::Ref<eng::FeedbackPlayer> FBs_PluginAbsobe;
  eng::Ref<eng::FeedbackPlayer> FBs_PluginActive;
  eng::Ref<eng::FeedbackPlayer> FBs_CursorEnterCanLoadPlugin;  // never played

  // Bus listeners; messages for another slot are ignored.
  void PluginIn(PluginEvent& message);
  void OnEnterPage(Evt_EnterPage& message);
  void OnPluginAbsobe(PluginElementCollectEvent& message);
  void OnPluginActive(PluginElementGiveBackEvent& message);

  // How many display steps each entry of a give gets: its value while the give is within
  // kMaxStepsPerGive, else its share of that cap (at least one for a non-zero entry).
  static std::int64_t StepsFor(std::int64_t value, std::int64_t total);

 protected:
  void onStart() override;    // subscribes the four listeners ...
  void onDestroy() override;  // ... and removes them
  void TestCursor() override;
  void OnCursorEnter() override;
  void OnCursorExit() override;
  void OnCursorHovering() override;
  virtual void OnAndroidUpdate();

 private:
  void EmitBall(GridPos to);
  void ShowValue(std::int32_t value, std::int32_t activeValue);
};

}  // namespace ember
