// TutorialMgr: the story texts, the opening sequence and the page explanations.

#include "game/screens/story/TutorialMgr.h"

#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/MyLog.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/platform/LocalizationHelper.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <utility>

namespace ember {

namespace {

// Feeds the story texts and the opening of a run into the display-step queue. StartGame turns the
// page tabs' switch off and shows the start texts, or skips them under NoTutorial; QueueOpening
// then adds the steps that turn the switch back on and enter the first level. Later texts are
// queued by bus messages for page entries, new plugins and game over. Flags and a counter on the
// instance limit each page explanation to one showing.
void select(const eng::Ref<SimUI_Button_TopRoomSelector>& tab, std::string_view page) {
  if (tab)
    tab->OnSelect();
  else
    MyLog::Error("开场流程：没有页面 ", page, " 的标签");
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid;
// the other text lists work the same way.
const std::vector<std::string>& TutorialMgr::StartTexts() {
  static const std::vector<std::string> texts{
      "您好指挥官，“衡烬者”号人工智能助理乐意为您效劳",
      "地球能源枯竭，“衡烬者”号是人类在最后时刻建造的宇宙方舟",
      "所有船员已登舰完毕，您即将带领人类最后的火种进行远航",
      "我们等待您下达指令\n\n\n           >>>>启动“衡烬”计划<<<",
  };
  return texts;
}

const std::vector<std::string>& TutorialMgr::EngineerRoomTexts() {
  static const std::vector<std::string> texts{
      "这里是反应炉配置界面，您可以将库存中的插件插入反应炉边缘",
      "点击激活反应来启动插件",
  };
  return texts;
}

const std::vector<std::string>& TutorialMgr::EngineRoomTexts() {
  static const std::vector<std::string> texts{
      "这里是反应炉界面，被衡烬星球的粒子会进入这里，您需要尝试将能量从粒子中提取出来",
      "当一格中的粒子数达到4或以上时就会发生裂变：该格的粒子将往四周扩散，并释放出能量",
      "因裂变反应溢出至反应炉外的粒子会被回收利用起来，当积攒至一定的量，就会自动激活所有插件",
  };
  return texts;
}

const std::vector<std::string>& TutorialMgr::NavigationTexts() {
  static const std::vector<std::string> texts{"这里是舰桥，您可以在这里搜索附近的星球并前往衡烬"};
  return texts;
}

const std::vector<std::string>& TutorialMgr::GameOverTexts() {
  static const std::vector<std::string> texts{
      "当最后一点能源耗尽，“衡烬者”号的引擎逐渐停摆，冷却的金属发出不祥的低鸣",
      "随着引力发生器的失效，大环再也无法支撑自身的质量，开始不可逆地塌缩",
      "人类的历史，在这无声的黑暗中，悄然落幕",
  };
  return texts;
}

// The first instance stays. A later one destroys its whole object, not just this component.
void TutorialMgr::onCreate() {
  if (s_instance && s_instance.get() != this)
    eng::destroy(&object());
  else
    s_instance = this;
}

void TutorialMgr::onStart() {
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&TutorialMgr::OnEnterPage>(this));
  EventBus::AddListener<Evt_GainNewPlugin>(Listener::Of<&TutorialMgr::OnGetNewPlugin>(this));
  EventBus::AddListener<GameOverEvent>(Listener::Of<&TutorialMgr::OnRecieveGameOver>(this));
  EventBus::AddListener<GameWinEvent>(Listener::Of<&TutorialMgr::OnRecieveWin>(this));
  _listening = true;
}

void TutorialMgr::onDestroy() {
  // An instance destroyed before its onStart has subscribed nothing, so there is nothing to
  // remove.
  if (_listening) {
    EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&TutorialMgr::OnEnterPage>(this));
    EventBus::RemoveListener<Evt_GainNewPlugin>(Listener::Of<&TutorialMgr::OnGetNewPlugin>(this));
    EventBus::RemoveListener<GameOverEvent>(Listener::Of<&TutorialMgr::OnRecieveGameOver>(this));
    EventBus::RemoveListener<GameWinEvent>(Listener::Of<&TutorialMgr::OnRecieveWin>(this));
  }
  // The check keeps a destroyed duplicate from clearing the pointer to the instance that stays.
  if (s_instance.get() == this) s_instance = nullptr;
}

void TutorialMgr::QueueTexts(std::vector<std::string> texts) {
  AnimationTimelineController::AddAnimation(
      0,
      [texts = std::move(texts)] {
        // The window is looked up when the step runs, not when it is queued; without one the texts
        // are dropped silently.
        if (WindowMgr* window = WindowMgr::instance()) window->ShowWindows(texts);
      },
      nullptr);
}

void TutorialMgr::StartGame() {
  // Stays off until a step of QueueOpening sets it again, so every path through StartGame has to
  // reach QueueOpening.
  SimUI_Button_TopRoomSelector::Switch_TopRoomSelector = false;
  if (NoTutorial) {
    QueueOpening();
    return;
  }
  AnimationTimelineController::AddAnimation(
      0,
      [] {
        WindowMgr* window = WindowMgr::instance();
        if (!window) {
          // Without a window there is no hide callback to wait for, so the opening is queued here
          // and the run still gets its first level.
          QueueOpening();
          return;
        }
        window->ShowWindows(StartTexts());
        // The opening is queued from the hide callback rather than together with the texts, so its
        // steps join the queue only once the callback fires.
        window->OnHideEnd_Once.Add([] { QueueOpening(); });
      },
      nullptr);
}

void TutorialMgr::QueueOpening() {
  NavigationController* nav = NavigationController::Instance();
  eng::Ref<eng::FeedbackPlayer> shooting = nav ? nav->FBs_Shooting : eng::Ref<eng::FeedbackPlayer>{};
  // The step's length is fixed here, at queuing time. With no NavigationController or no player it
  // is 0, and the step plays nothing.
  const float shootingSeconds = shooting ? static_cast<float>(shooting->totalDuration()) : 0.0f;
  const eng::Ref<SimUI_Button_TopRoomSelector> bridge = SimUI_Button_TopRoomSelector::Of(RAM::NAVIGATIONPAGE);
  const eng::Ref<SimUI_Button_TopRoomSelector> room = SimUI_Button_TopRoomSelector::Of(RAM::ENGINEERROOMPAGE);
  AnimationTimelineController::AddAnimation(
      shootingSeconds,
      [shooting] {
        if (shooting) shooting->play();
      },
      nullptr);
  // Both switches come on behind the shooting step and ahead of the two page selections queued
  // below.
  AnimationTimelineController::AddAnimation(
      0, [] { SimUI_Button::Switch_ButtonActive = true; }, nullptr);
  AnimationTimelineController::AddAnimation(
      0, [] { SimUI_Button_TopRoomSelector::Switch_TopRoomSelector = true; }, nullptr);
  AnimationTimelineController::AddAnimation(
      0, [bridge] { select(bridge, RAM::NAVIGATIONPAGE); }, nullptr);
  AnimationTimelineController::AddAnimation(
      0,
      [] {
        // Levels are read inside the step because MainMenuPage calls StartRun, which loads the
        // chapter, only after StartGame returns.
        LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
        // A missing manager also yields an empty list, so the one check below guards the
        // dereference of levels too. On failure only this step ends; the room page is still
        // selected by the next one.
        const auto first = levels ? levels->GetLevelsInDeep(1) : std::vector<Level_V2*>{};
        if (first.empty()) {
          MyLog::Error("开场流程：章节没有深度 1 的关卡");
          return;
        }
        levels->EnterLevel(*first.front());
      },
      nullptr);
  AnimationTimelineController::AddAnimation(
      0, [room] { select(room, RAM::ENGINEERROOMPAGE); }, nullptr);
}

void TutorialMgr::OnEnterPage(Evt_EnterPage& message) {
  if (message.PageName == RAM::ENGINEERROOMPAGE && b_firstEnterEngineerRoom) {
    // Cleared even under NoTutorial, so turning that off later does not bring the explanation back
    // for a page already visited.
    b_firstEnterEngineerRoom = false;
    if (!NoTutorial) QueueTexts(EngineerRoomTexts());
  }
  if (message.PageName == RAM::ENGINEROOMPAGE && b_firstEnterEngineRoom) {
    b_firstEnterEngineRoom = false;
    if (!NoTutorial) QueueTexts(EngineRoomTexts());
  }
  if (message.PageName == RAM::NAVIGATIONPAGE) {
    ++i_enterNavigationRoomTime;
    // The bridge is explained on its second entry: count 1 queues nothing, 2 queues the text, 3
    // and above nothing again.
    if (i_enterNavigationRoomTime == 2 && !NoTutorial) QueueTexts(NavigationTexts());
  }
}

// Runs for each new plugin, not just the first, and does not look at NoTutorial.
void TutorialMgr::OnGetNewPlugin(Evt_GainNewPlugin& message) {
  b_firstTimeGetNewPlugin = false;
  const auto plugin = PluginHelper::GetPlugin(message.PluginID);
  if (!plugin) return;  // no name to show (the factory has logged the id): no notice
  QueueTexts({std::string(kNewPluginText) + plugin->PluginName()});
}

// Queued under NoTutorial as well: these texts belong to the story, not to the explanations.
void TutorialMgr::OnRecieveGameOver(GameOverEvent&) { QueueTexts(GameOverTexts()); }

void TutorialMgr::OnRecieveWin(GameWinEvent&) {}

void TutorialMgr::MapInit(IEventMessage&) {}

}  // namespace ember
