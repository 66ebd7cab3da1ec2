// RunSteps: a player's steps through a whole run on the real game scene, each a touch in design
// pixels through the headless backend (1920x1080, y up for the touch, y down for the layout
// pixels). A step returns what the player saw; the scenario tests check it, and the whole-run
// benchmark walks the same road. No test framework here.
#pragma once

#include "tests/game/screens/ShellSceneSupport.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/test/ScopedState.h"

#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/StandInTapService.h"
#include "game/platform/TapManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/TechTreeNode.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/bridge/SimUI_Button_Planet.h"
#include "game/screens/lab/LabPage.h"
#include "game/screens/lab/SimUI_TechTree.h"
#include "game/screens/lab/SimUI_TechTreeNode.h"
#include "game/screens/pluginroom/EngineerRoomMgr.h"
#include "game/screens/pluginroom/SimUI_Plugin.h"
#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/story/TutorialMgr.h"
#include "game/ui/SimUI_Button.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace run_test {

using views_test::ReactorScene;
using Texts = std::vector<std::string>;

inline ember::NavigationController& bridge() { return *ember::NavigationController::Instance(); }
inline ember::SimUI_Button_Planet* card() { return bridge().Cards.empty() ? nullptr : bridge().Cards[0].get(); }
inline int energy() { return ember::Mgr::Player().As<ember::Player>()->Energy()->Value(); }
inline int depth() { return ember::RuntimeDataMgr::Instance()->CurrentDeep; }

inline Texts lines(const std::string& text) {
  Texts out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The player: a finger on the game's screen.
struct Player {
  ReactorScene& s;

  // A tap at a point of the screen (touch pixels, y up): down for two frames, up for two.
  void tapAt(eng::Vec2 screen) {
    s.game().touchDown(screen);
    s.frames(2);
    s.game().touchUp();
    s.frames(2);
  }
  // A tap on a canvas button (the start-up panels are drawn on the screen canvas).
  void tapButton(const eng::Button& button) {
    const eng::Rect r = button.object().getComponent<eng::RectTransform>()->screenRect();
    tapAt({r.x + r.w / 2, r.y + r.h / 2});
  }
  void drag(eng::Vec3 from, eng::Vec3 to) {
    s.game().touchDown(ReactorScene::screenOf(from));
    s.frames(2);
    s.game().touchMove(ReactorScene::screenOf(to));
    s.frames(2);
    s.game().touchUp();
    s.frames(2);
  }
  // Reads the message window to its last text, tapping it closed each time.
  Texts read() { return views_test::readAndCloseWindow(s); }
  void tab(std::string_view page) {
    s.tapObject("Tab_" + std::string(page));
    views_test::settleAll(s);
  }
};

// The account service of a TapTap build is the stand-in here, set before the scene loads and
// taken away after it; placeholder client settings of the right form.
struct TapStandIn {
  explicit TapStandIn(std::string_view script)
      : service(std::make_shared<ember::StandInTapService>(ember::StandInTapScript::Parse(script))) {
    ember::TapManager::Configure({.clientId = std::string(18, '0'), .clientToken = std::string(40, 'A')}, service);
  }
  ~TapStandIn() { ember::TapManager::Configure({}, nullptr); }
  TapStandIn(const TapStandIn&) = delete;
  TapStandIn& operator=(const TapStandIn&) = delete;
  std::shared_ptr<ember::StandInTapService> service;
};

inline eng::Vec3 controlAt(const ember::SimUI_Button& control) {
  return control.object().position() + eng::Vec3(control._triggerCenter);
}

// The tutorial switch is read when the scene starts (a first start has it on), and the lab's icons
// need the image loader before the scene builds.
struct FirstStart {
  FirstStart() { ember::TutorialMgr::NoTutorial = false; }
  eng::test::ScopedImageLoader loader{std::make_shared<eng::SdlImageLoader>()};  // put back after the scene
};

// The policy must be read to its end before "同意" counts: the player drags the bar's handle down
// to the foot of its track, then taps "同意". Gives how far from the foot the handle stopped.
inline float agreeToThePolicy(Player& p, const ember::PrivacyPanel& consent) {
  ReactorScene& s = p.s;
  const eng::Scrollbar& bar = *consent.scrollView->verticalScrollbar();
  const eng::Rect handle = bar.handle()->screenRect();
  const eng::Rect track = bar.object().getComponent<eng::RectTransform>()->screenRect();
  const float x = handle.x + handle.w / 2;
  s.game().touchDown({x, handle.y + handle.h / 2});
  s.frames(2);
  for (float y = handle.y + handle.h / 2; y > track.y - 40; y -= 40) {
    s.game().touchMove({x, y});
    s.frames(1);
  }
  s.game().touchUp();
  s.frames(2);
  const float fromBottom = bar.fromBottom();
  p.tapButton(*consent.agreeBtn);
  s.frames(4);
  return fromBottom;
}

// "启航" on the main menu; with the tutorial on the story comes first, one text a tap.
struct Story {
  Texts texts;
  bool enteredDuringStory = false;  // a level entered while a story text still showed
};
inline Story startTheRun(Player& p) {
  Story story;
  p.s.tapObject("BTN_Start");
  views_test::settleAll(p.s);
  for (std::size_t i = 0; i < ember::TutorialMgr::StartTexts().size() && views_test::windowShown(); ++i) {
    story.enteredDuringStory =
        story.enteredDuringStory || ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel() != nullptr;
    story.texts.push_back(views_test::windowText());
    p.s.tapObject("WindowMgr");
    views_test::settleAll(p.s);
  }
  return story;
}

// In the plugin room: a plugin the player holds, dragged from its block onto an empty slot of the
// reactor's edge. None when the player holds no plugin or no slot is free.
struct Placement {
  std::string plugin;
  ember::GridPos slot;
  int heldBefore = 0;
};
inline std::optional<Placement> placeAPlugin(Player& p) {
  const ember::SimUI_Plugin_Kuai* block = nullptr;
  for (const auto& b : ember::EngineerRoomMgr::Instance()->PluginKuaiList)
    if (b && ember::SimUI_Plugin_Kuai::CountOf(b->PluginID) > 0 && !block) block = b.get();
  std::optional<ember::GridPos> slot;
  for (const ember::SimUI_Plugin* v : eng::world().findComponents<ember::SimUI_Plugin>()) {
    const ember::MapGrid* g = ReactorScene::map().GetGrid(v->IndexPos);
    if (!slot && g && !g->PlacedPlugin()) slot = v->IndexPos;
  }
  if (!block || !slot) return std::nullopt;
  Placement placed{block->PluginID, *slot, ember::SimUI_Plugin_Kuai::CountOf(block->PluginID)};
  p.drag(controlAt(*block), ReactorScene::grid().GetIndexToWorldPos(*slot));
  return placed;
}

// On the reactor page: the start button, then the result read to its end.
inline Texts react(Player& p) {
  p.s.tapObject("StartLinkButton");
  return p.read();
}

// On the bridge: the fare topped up when the ship is short (so the seed cannot make it a loss),
// then "BTN_Travel", with three taps on the viewport during the travel to speed it up.
struct Travel {
  const ember::Level_V2* target = nullptr;
  bool sawFast = false;  // the time scale was the speed-up's at some frame
};
inline Travel travel(Player& p) {
  ReactorScene& s = p.s;
  Travel t;
  if (!card()) return t;
  if (energy() < card()->BingLevel->Cost()) ember::PlayerHelper::AddEnergy(card()->BingLevel->Cost() - energy());
  t.target = card()->BingLevel.get();
  s.tapObject("BTN_Travel");
  int taps = 0;
  for (int f = 0; f < 3000 && !views_test::queueIdle(); ++f) {
    if (bridge().IsInTravelingAnimation() && taps < 3 && f % 6 == 0) {
      p.tapAt(ReactorScene::screenOf(views_test::worldAtPixel(650, 430)));  // the viewport
      ++taps;
    }
    s.frames(1);
    t.sawFast = t.sawFast || eng::Time::timeScale() == ember::NavigationController::kSpeedUpScale;
  }
  views_test::settleAll(s);
  return t;
}

// In the lab: the first node the ship can afford, or none.
inline ember::SimUI_TechTreeNode* nodeForSale() {
  const ember::SimUI_TechTree* view = ember::LabPage::Instance()->CurTechTreeView();
  if (!view) return nullptr;
  for (const auto& n : view->Nodes())
    if (n && n->Data()->State() == ember::TechTreeNode::ETechTreeNodeState::CostEnergy &&
        n->Data()->UnlockCost() <= energy())
      return n.get();
  return nullptr;
}
inline void buy(Player& p, const ember::SimUI_TechTreeNode& node) {
  p.tapAt(ReactorScene::screenOf(node.object().position()));
  p.s.frames(2);
}

// On the bridge: the ship left one short of the fare, then "BTN_Travel": the run is lost. Gives
// the texts the message window tells; none without a planet card.
inline std::optional<Texts> travelOneShort(Player& p) {
  if (!card()) return std::nullopt;
  ember::PlayerHelper::AddEnergy(card()->BingLevel->Cost() - 1 - energy());
  p.s.tapObject("BTN_Travel");
  return p.read();
}

}  // namespace run_test
