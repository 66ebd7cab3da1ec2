// SimUI_Button_StartLinkButton: the start-reaction button of the bottom panel. Its title says
// whether a reaction can start, its number is the link cost the reactor announces; a tap explains
// why nothing starts, opens the reactor page, or starts the planet's one reaction. From the tap to
// the replay's end step it marks the replay as running (RuntimeDataMgr::IsLinkRunning), which
// blocks it and the other controls; after the reaction it stays spent until the next map.
// DisableButton, an off-page control in its place, takes the player to the reactor page while
// another page shows. Main thread only; hears the model and the tabs through the bus.
#pragma once

#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <cstdint>
#include <string_view>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class EndLinkEvent;
class Evt_EnterPage;
class HaveNoneStepRemainEvent;
class MapInitEvent;
class StartLinkCostValueChangeEvent;

class SimUI_Button_StartLinkButton final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button_StartLinkButton";

  // The titles.
  static constexpr std::string_view kReady = "激活反应";
  static constexpr std::string_view kNoPlugin = "待插入插件";
  static constexpr std::string_view kRunning = "反应中";
  static constexpr std::string_view kStopped = "反应停止";
  static constexpr std::string_view kSpentMessage = "当前星球能源吸收完毕，需前往下一个星球";

  // Scene content.
  eng::Ref<SimUI_Button_StartLinkButton> Swtich_StartLinkButton;  // (sic) read by nothing
  eng::Ref<SimUI_Button> DisableButton;                           // the off-page control
  eng::Ref<eng::FeedbackPlayer> FBs_OnEndOfRound;
  eng::Ref<eng::TextRenderer> Title;
  eng::Ref<eng::TextRenderer> Num;         // the link cost
  std::int32_t needPower = 0;              // read by nothing
  eng::Ref<eng::FeedbackPlayer> FBs_Hide;  // the reactor page is left
  eng::Ref<eng::FeedbackPlayer> FBs_Show;  // the reactor page is entered
  bool _lock = false;                      // the planet's reaction is spent
  bool b_energyEnough = false;             // read by nothing

  void OnClick();

  // Bus listeners; messages of another class are ignored.
  void OnEndOfRound(EndLinkEvent& message);
  void OnRecievenEvent(Evt_EnterPage& message);  // (sic)
  void OnRecieveStartLinkCostValueChange(StartLinkCostValueChangeEvent& message);
  void MapInit(MapInitEvent& message);
  void NoneStep(HaveNoneStepRemainEvent& message);

  bool IsEnabled() const { return _isEnable; }

 protected:
  void onStart() override;     // hooks the clicks, subscribes the five listeners ...
  void onDestroy() override;   // ... and removes them
  void TestCursor() override;  // none while the replay runs

 private:
  static void SelectPage(std::string_view page);
  void OnDisableButtonClick();

  bool _heldUntilLift = false;  // entered the reactor page under a finger: no cursor test until it lifts
};

}  // namespace ember
