// NavigationController: the card search, the travel sequence and its speed-up.

#include "game/screens/bridge/NavigationController.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/TimeScaler.h"

#include "game/config/EnumName.h"
#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/MyLog.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/bridge/SimUI_Button_Planet.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/story/TutorialMgr.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Cursor.h"

#include <algorithm>

namespace ember {

namespace {

// Offers planet cards on the bridge and runs the journey to a chosen one. Entering the bridge page
// or tapping search puts a random level of the next depth into the first card slot, and the travel
// button passes its tap on to that card. StartTravel queues the journey as ordered timeline steps,
// which end by entering the level and searching for a new card. While the journey's flag is set, a
// per-frame routine counts taps and speeds up time.
float durationOf(const eng::Ref<eng::FeedbackPlayer>& sequence) {
  return sequence ? static_cast<float>(sequence->totalDuration()) : 0.0f;
}

void play(const eng::Ref<eng::FeedbackPlayer>& sequence) {
  if (sequence) sequence->play();
}

// The chapter's own handle of a level, so a card keeps its level after the chapter is replaced.
std::shared_ptr<Level_V2> shared(const LevelManager& levels, const Level_V2* level) {
  for (const auto& l : levels.Levels())
    if (l.get() == level) return l;
  return nullptr;
}

}  // namespace

void NavigationController::onCreate() {
  if (s_instance && s_instance.get() != this)
    eng::destroy(&object());
  else
    s_instance = this;
}

void NavigationController::onStart() {
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&NavigationController::OnRecievenEvent>(this));
  if (Search) Search->onClick.AddListener(SimEvent::Action::Of<&NavigationController::OnClick_Search>(this));
  if (BTN_Travel) BTN_Travel->onClick.AddListener(SimEvent::Action::Of<&NavigationController::OnClick_Travel>(this));
  // onDestroy undoes the subscriptions only when this is set, so an instance destroyed before it
  // started removes nothing.
  _listening = true;
  Cards.assign(RAM::CARD_IN_MAP, {});
}

void NavigationController::onDestroy() {
  if (_listening) {
    EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&NavigationController::OnRecievenEvent>(this));
    if (Search) Search->onClick.RemoveListener(SimEvent::Action::Of<&NavigationController::OnClick_Search>(this));
    if (BTN_Travel)
      BTN_Travel->onClick.RemoveListener(SimEvent::Action::Of<&NavigationController::OnClick_Travel>(this));
  }
  // A duplicate that onCreate turned away also ends up here and must not clear the registered
  // controller's entry.
  if (s_instance.get() == this) s_instance = nullptr;
}

void NavigationController::OnRecievenEvent(Evt_EnterPage& message) {
  if (message.PageName == RAM::NAVIGATIONPAGE) OnClick_Search();
}

void NavigationController::OnClick_Search() {
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (!data || data->IsLinkRunning) return;
  if (!Cards.empty() && Cards[0]) return;  // a shown card is never replaced
  CleanCards();
  // At CurrentDeep 1 this asks for depth 2. With a limit of 3, a ship at depth 3 or deeper keeps
  // getting levels of depth 3.
  const int depth = std::min(data->CurrentDeep + 1, RAM::MAX_PLANET_DEPTH);
  LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
  const auto candidates = levels ? levels->GetLevelsInDeep(depth) : std::vector<Level_V2*>{};
  if (candidates.empty()) {
    MyLog::Error("舰桥：章节没有深度 ", depth, " 的关卡，没有可前往的星球");
    return;
  }
  // The candidates are known not to be empty here; k is used as an index, so the upper bound has
  // to be exclusive.
  const int k = eng::Random::range(0, static_cast<int>(candidates.size()));
  eng::Object* made = eng::Resources::instantiate(Template_Card, CardLayout.get());
  auto* card = made ? made->getComponent<SimUI_Button_Planet>() : nullptr;
  if (!card) {
    MyLog::Error("舰桥：星球卡片模板 ", Template_Card, " 没有卡片");
    if (made) eng::destroy(made);
    return;
  }
  if (Cards.empty()) Cards.resize(RAM::CARD_IN_MAP);
  Cards[0] = card;
  card->OnSpawn(shared(*levels, candidates[static_cast<std::size_t>(k)]));
  play(card->FBs_Show);
}

void NavigationController::OnClick_Travel() {
  if (Cards.empty() || !Cards[0]) {
    // Without a card the tap only searches for one; travelling takes another tap.
    OnClick_Search();
    return;
  }
  Cards[0]->onClick.PlayAction();  // the card's own gates, without the button's click look
}

// Slots are set to null, not erased, so the list keeps its size and the search can refill slot 0.
void NavigationController::CleanCards() {
  for (auto& card : Cards) {
    if (card) eng::destroy(&card->object());
    card = nullptr;
  }
}

void NavigationController::Deeeeeeeeeeeeeeeeeeeeeep() {
  // The depth is not capped here; the search applies the limit when it picks the next level.
  if (RuntimeDataMgr* data = RuntimeDataMgr::Instance()) data->CurrentDeep += 1;
  TutorialMgr::NoTutorial = true;
}

void NavigationController::StartTravel(Level_V2& level) {
  // The queued steps can run after this call has returned, so they hold a handle that reads null
  // once the controller is gone.
  eng::Ref<NavigationController> self = this;
  std::shared_ptr<Level_V2> kept;
  if (LevelManager* levels = Mgr::LevelManager().As<LevelManager>()) kept = shared(*levels, &level);
  Level_V2* target = &level;
  eng::Ref<SimUI_Button_TopRoomSelector> room = SimUI_Button_TopRoomSelector::Of(RAM::ENGINEERROOMPAGE);
  // This step has to precede the closing search, which returns early while slot 0 holds a card and
  // reads the raised depth. Starting at depth 1, the step makes it 2 and the search then asks for
  // 3.
  AnimationTimelineController::AddAnimation(
      0,
      [self] {
        if (!self) return;
        self->CleanCards();
        self->Deeeeeeeeeeeeeeeeeeeeeep();
        SimUI_Button::Switch_ButtonActive = false;
      },
      nullptr);
  AnimationTimelineController::AddAnimation(
      0,
      [self] {
        if (!self) return;
        // The flag is the routine's loop condition, so it is set before the routine starts.
        self->_isInTravelingAnimation = true;
        self->startRoutine(IE_DoubleTapSpeedUp(self));
      },
      nullptr);
  // Durations are read while queueing; an unassigned sequence counts as 0 seconds and its step
  // plays nothing.
  AnimationTimelineController::AddAnimation(
      durationOf(FBs_Travel), [travel = FBs_Travel] { play(travel); }, nullptr);
  AnimationTimelineController::AddAnimation(
      durationOf(FBs_Shooting), [shoot = FBs_Shooting] { play(shoot); }, nullptr);
  // This step does not depend on the controller, so buttons are switched back on even if it
  // disappears during the sequences.
  AnimationTimelineController::AddAnimation(
      0, [] { SimUI_Button::Switch_ButtonActive = true; }, nullptr);
  AnimationTimelineController::AddAnimation(
      0,
      [kept, target] {
        if (LevelManager* levels = Mgr::LevelManager().As<LevelManager>()) levels->EnterLevel(kept ? *kept : *target);
      },
      nullptr);
  AnimationTimelineController::AddAnimation(
      0,
      [room] {
        if (room) room->OnSelect();
      },
      nullptr);
  AnimationTimelineController::AddAnimation(
      0,
      [self] {
        if (self) self->OnClick_Search();
      },
      nullptr);
  // Clearing the flag ends the tap routine, which then sets the time scale back to 1.
  AnimationTimelineController::AddAnimation(
      0,
      [self] {
        if (self) self->_isInTravelingAnimation = false;
      },
      nullptr);

  // The reward is not a queued step, so it does not wait for the sequences or the level entry.
  if (level.RewardID().empty()) return;
  if (level.RewardType() == cfg::tech::ERewardType::Plugin)
    PlayerHelper::GainPlugin(level.RewardID());
  else
    MyLog::Error("奖励类型", cfg::enumText(level.RewardType()), "未实现");
}

// The handle is a by-value parameter, so the coroutine keeps its own copy across frames and can
// notice that the controller is gone.
eng::Routine NavigationController::IE_DoubleTapSpeedUp(eng::Ref<NavigationController> self) {
  int taps = 0;
  bool upLastFrame = false;
  co_await eng::nextFrame();
  while (self && self->_isInTravelingAnimation) {
    RuntimeDataMgr* data = RuntimeDataMgr::Instance();
    SimUI_Cursor* cursor = data ? data->Cursor.As<SimUI_Cursor>() : nullptr;
    // A finger's end reads as a tap end in two frames running (the mouse button's release, then
    // the touch gone): one tap counts once.
    const bool up = cursor && cursor->IsTapUp();
    // Readings of false, true, true, false add one tap, on the second frame; the next tap needs a
    // false reading in between.
    const bool counted = up && !upLastFrame;
    upLastFrame = up;
    if (counted) {
      ++taps;
      if (taps == kSpeedUpTaps) {
        taps = 999;  // no later tap fires again
        eng::TimeScaler::raise({.scale = kSpeedUpScale, .untilNext = true});
      }
    }
    co_await eng::nextFrame();
  }
  // Both ways out of the loop lead here, and the scale is set to 1 even if the tap count never
  // reached kSpeedUpTaps.
  eng::TimeScaler::raise({.scale = 1, .untilNext = true});
}

}  // namespace ember
