// SimUI_Button_StartLinkButton: the titles, the tap's tests, the page changes and the end step.

#include "game/screens/reactor/SimUI_Button_StartLinkButton.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy_Overflow.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <string>

namespace ember {

namespace {

void ShowInWindow(std::string_view text) {
  WindowMgr* window = WindowMgr::instance();
  if (!window) return;
  window->AddContentInList(std::string(text));
  window->ShowWindow();
}

// The tap starts a reaction only when the model will run one: a current map with its container
// and a step left. Otherwise no end-of-replay step ever comes to clear the mark.
bool ReactionWillRun() {
  Mgr* mgr = Mgr::I();
  LevelManager* levels = mgr ? mgr->LevelManager().As<LevelManager>() : nullptr;
  const Map* map = levels ? levels->NowMap() : nullptr;
  const Player* player = mgr ? mgr->Player().As<Player>() : nullptr;
  return map && player && player->EnergyOverflow() && player->HasStep();
}

}  // namespace

void SimUI_Button_StartLinkButton::SelectPage(std::string_view page) {
  if (SimUI_Button_TopRoomSelector* tab = SimUI_Button_TopRoomSelector::Of(page))
    tab->OnSelect();
  else
    eng::Log::error("SimUI_Button_StartLinkButton: no tab registered for the page \"" + std::string(page) + "\"");
}

void SimUI_Button_StartLinkButton::onStart() {
  onClick.AddListener(SimEvent::Action::Of<&SimUI_Button_StartLinkButton::OnClick>(this));
  // This order is the order of the button's listeners; paired with the removals in onDestroy.
  EventBus::AddListener<EndLinkEvent>(Listener::Of<&SimUI_Button_StartLinkButton::OnEndOfRound>(this));
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&SimUI_Button_StartLinkButton::OnRecievenEvent>(this));
  EventBus::AddListener<StartLinkCostValueChangeEvent>(
      Listener::Of<&SimUI_Button_StartLinkButton::OnRecieveStartLinkCostValueChange>(this));
  EventBus::AddListener<MapInitEvent>(Listener::Of<&SimUI_Button_StartLinkButton::MapInit>(this));
  EventBus::AddListener<HaveNoneStepRemainEvent>(Listener::Of<&SimUI_Button_StartLinkButton::NoneStep>(this));
  if (DisableButton) {
    DisableButton->onClick.AddListener(SimEvent::Action::Of<&SimUI_Button_StartLinkButton::OnDisableButtonClick>(this));
    DisableButton->setEnabled(false);  // a switched-off control tests no cursor
  }
}

void SimUI_Button_StartLinkButton::onDestroy() {
  onClick.RemoveListener(SimEvent::Action::Of<&SimUI_Button_StartLinkButton::OnClick>(this));
  EventBus::RemoveListener<EndLinkEvent>(Listener::Of<&SimUI_Button_StartLinkButton::OnEndOfRound>(this));
  EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&SimUI_Button_StartLinkButton::OnRecievenEvent>(this));
  EventBus::RemoveListener<StartLinkCostValueChangeEvent>(
      Listener::Of<&SimUI_Button_StartLinkButton::OnRecieveStartLinkCostValueChange>(this));
  EventBus::RemoveListener<MapInitEvent>(Listener::Of<&SimUI_Button_StartLinkButton::MapInit>(this));
  EventBus::RemoveListener<HaveNoneStepRemainEvent>(Listener::Of<&SimUI_Button_StartLinkButton::NoneStep>(this));
  if (DisableButton)
    DisableButton->onClick.RemoveListener(
        SimEvent::Action::Of<&SimUI_Button_StartLinkButton::OnDisableButtonClick>(this));
}

void SimUI_Button_StartLinkButton::TestCursor() {
  const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (data && data->IsLinkRunning) return;  // no hover and no click until the replay has been shown
  if (_heldUntilLift) {
    if (eng::Input::touchCount() > 0) return;
    _heldUntilLift = false;
  }
  SimUI_Button::TestCursor();
}

void SimUI_Button_StartLinkButton::OnDisableButtonClick() {
  const SimUI_Button_TopRoomSelector* current = SimUI_Button_TopRoomSelector::Current();
  if (!current || current->ToWhichPage != RAM::ENGINEROOMPAGE) SelectPage(RAM::ENGINEROOMPAGE);
}

void SimUI_Button_StartLinkButton::OnClick() {
  if (Title && Title->text == kNoPlugin) {  // before the spent test: no plugin says so first
    ShowInWindow(kNoPlugin);
    return;
  }
  if (_lock) {
    ShowInWindow(kSpentMessage);
    if (WindowMgr* window = WindowMgr::instance())
      window->OnHideEnd_Once.Add([] { SelectPage(RAM::NAVIGATIONPAGE); });  // the bridge, once the window closes
    return;
  }
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (!data) return;
  SimUI_Button_TopRoomSelector* reactorTab = SimUI_Button_TopRoomSelector::Of(RAM::ENGINEROOMPAGE);
  if (SimUI_Button_TopRoomSelector::Current() != reactorTab) {
    SelectPage(RAM::ENGINEROOMPAGE);
    return;
  }
  if (data->IsLinkRunning || !ReactionWillRun()) return;
  data->IsLinkRunning = true;
  PlayerHelper::StartLink();  // the whole reaction and its messages; the views replay it afterwards
  if (Title) Title->text = kRunning;
}

// --- listeners

void SimUI_Button_StartLinkButton::OnRecieveStartLinkCostValueChange(StartLinkCostValueChangeEvent& message) {
  needPower = message.toValue;
  if (message.toValue != 0) b_energyEnough = true;
  if (Title) Title->text = message.toValue != 0 ? kReady : kNoPlugin;
  if (Num) Num->text = std::to_string(message.toValue);
}

void SimUI_Button_StartLinkButton::OnRecievenEvent(Evt_EnterPage& message) {
  if (message.PageName == RAM::ENGINEROOMPAGE) {
    // The finger that opened the page (on the off-page control in this very place) must not
    // also start the reaction: the button waits for it to lift.
    _heldUntilLift = eng::Input::touchCount() > 0;
    _isEnable = true;
    if (DisableButton) DisableButton->setEnabled(false);
    Play(FBs_Show);
  } else if (message.LeavingPageName == RAM::ENGINEROOMPAGE) {
    _isEnable = false;
    if (DisableButton) DisableButton->setEnabled(true);
    Play(FBs_Hide);
  }
}

void SimUI_Button_StartLinkButton::MapInit(MapInitEvent&) { _lock = false; }

void SimUI_Button_StartLinkButton::NoneStep(HaveNoneStepRemainEvent&) { _lock = true; }

void SimUI_Button_StartLinkButton::OnEndOfRound(EndLinkEvent&) {
  eng::Ref<SimUI_Button_StartLinkButton> self = this;
  // Behind every step of the reaction's earlier messages: the mark holds until the replay is shown.
  AnimationTimelineController::AddAnimation(
      0,
      [self] {
        if (RuntimeDataMgr* data = RuntimeDataMgr::Instance()) data->IsLinkRunning = false;
        if (!self) return;
        if (self->Title) self->Title->text = kStopped;
        Play(self->FBs_OnEndOfRound);
      },
      nullptr);
}

}  // namespace ember
