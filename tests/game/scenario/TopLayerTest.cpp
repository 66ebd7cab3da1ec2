// What lies on top takes the touch: under each blocking layer (the consent panel on the default
// platform and on TapTap, the login, exit and dialogue panels, the lose overlay) a tap, a
// press-and-drag and a resting finger on each control beneath change nothing: no page, no run, no
// placement, no purchase, no hover window. Once the layer closes, the same touches act. Each
// table row is one control; the three touches run on every row.

#include "tests/game/framework/MyLogLines.h"
#include "tests/game/scenario/RunSteps.h"
#include "tests/game/screens/ShellSceneSupport.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/text/TextRenderer.h"

#include "game/flow/RunStart.h"
#include "game/platform/DialoguePanel.h"
#include "game/platform/ExitPanel.h"
#include "game/platform/LoginPanel.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIHelper.h"
#include "game/platform/TestUIMgr.h"
#include "game/player/PlayerHelper.h"
#include "game/run/RunFlags.h"
#include "game/screens/lab/LabPage.h"
#include "game/screens/lab/SimUI_TechTree.h"
#include "game/screens/lab/SimUI_TechTreeNode.h"
#include "game/screens/reactor/SimUI_Button_Grid.h"
#include "game/screens/reactor/SimUI_Button_StartLinkButton.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ember::RAM;
using run_test::Player;
using views_test::ReactorScene;

// --- what a touch may change, in one line so a failure shows what moved

std::string beneath(ReactorScene& s) {
  std::ostringstream o;
  const ember::RuntimeDataMgr* data = ember::RuntimeDataMgr::Instance();
  const ember::SimUI_Cursor* cursor = data->Cursor.As<ember::SimUI_Cursor>();
  ember::Player* player = ember::Mgr::Player().As<ember::Player>();
  o << "page=" << views_test::currentPage() << " ship=" << player->Spaceship()
    << " level=" << ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel() << " depth=" << data->CurrentDeep
    << " over=" << (cursor->SR && cursor->SR->sprite == cursor->ButtonSprite)
    << " info=" << cursor->window->activeSelf() << " num=" << cursor->Kuang->activeSelf()
    << " hand=" << static_cast<bool>(data->PlayerCurrentHandPlugin) << " link=" << data->IsLinkRunning
    << " lost=" << ember::RunFlags::IsGameOver << " story=" << !ember::TutorialMgr::NoTutorial
    << " quit=" << s.game().backend().quitCount() << " urls=" << s.game().backend().openedUrls().size()
    << " errors=" << ember::test::myLogErrors().size();
  if (player->Spaceship()) o << " energy=" << run_test::energy();
  int placed = 0;
  for (const ember::SimUI_Plugin* slot : eng::world().findComponents<ember::SimUI_Plugin>())
    if (!slot->PluginID.empty()) ++placed;
  o << " placed=" << placed << " held=";
  if (auto* room = ember::EngineerRoomMgr::Instance())
    for (const auto& block : room->PluginKuaiList)
      if (block) o << block->PluginID << ":" << ember::SimUI_Plugin_Kuai::CountOf(block->PluginID) << ",";
  if (const auto* card = run_test::card()) o << " card=" << card->BingLevel.get();
  o << " travelling=" << run_test::bridge().IsInTravelingAnimation();
  if (const ember::SimUI_TechTree* tree = ember::LabPage::Instance()->CurTechTreeView())
    for (const auto& node : tree->Nodes())
      if (node) o << " node=" << static_cast<int>(node->Data()->State());
  if (ember::WindowMgr* window = ember::WindowMgr::instance())
    o << " window=" << views_test::windowShown() << ":" << window->Content->text;
  return o.str();
}

// --- the controls beneath, each on the page where it lies

struct Control {
  const char* label;
  std::string_view page;
  std::function<const ember::SimUI_Button*()> find;
};

const ember::SimUI_Button* named(std::string_view name) {
  eng::Object* o = eng::find(name);
  return o ? o->getComponent<ember::SimUI_Button>() : nullptr;
}

// Where a control shows with the game in view: a finger can only touch the screen, also while
// the screen root waits out of view.
eng::Vec2 shownAt(const ember::SimUI_Button& control) {
  return ReactorScene::screenOf(run_test::controlAt(control) - eng::find("SimUI")->position());
}

// The first control of that kind on the screen that pick takes.
template <class T, class Pick>
const ember::SimUI_Button* first(Pick pick) {
  for (const T* c : eng::world().findComponents<T>()) {
    const eng::Vec2 at = shownAt(*c);
    if (pick(*c) && at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080) return c;
  }
  return nullptr;
}

const std::vector<Control>& menuControls() {
  static const std::vector<Control> rows{
      {"剧情与教程", RAM::MAINMENUPAGE, [] { return named("TutorialToggle"); }},
      {"社区", RAM::MAINMENUPAGE, [] { return named("BTN_Community"); }},
      {"退出", RAM::MAINMENUPAGE, [] { return named("BTN_Quit"); }},
      {"启航", RAM::MAINMENUPAGE, [] { return named("BTN_Start"); }},
  };
  return rows;
}

// "跃迁 »" last: with the fare too dear its tap ends the run.
const std::vector<Control>& gameControls() {
  static const std::vector<Control> rows{
      {"舰桥", RAM::LABPAGE, [] { return named("Tab_NAVIGATION"); }},
      {"配置", RAM::NAVIGATIONPAGE, [] { return named("Tab_ENGINEERROOM"); }},
      {"反应炉", RAM::NAVIGATIONPAGE, [] { return named("Tab_ENGINEROOM"); }},
      {"实验室", RAM::NAVIGATIONPAGE, [] { return named("Tab_LAB"); }},
      {"an inventory block", RAM::ENGINEERROOMPAGE,
       [] {
         return first<ember::SimUI_Plugin_Kuai>(
             [](const auto& b) { return ember::SimUI_Plugin_Kuai::CountOf(b.PluginID) > 0; });
       }},
      {"a filled slot", RAM::ENGINEERROOMPAGE,
       [] { return first<ember::SimUI_Plugin>([](const auto& v) { return !v.PluginID.empty(); }); }},
      {"a cell", RAM::ENGINEROOMPAGE, [] { return first<ember::SimUI_Button_Grid>([](const auto&) { return true; }); }},
      {"激活反应", RAM::ENGINEROOMPAGE,
       [] { return first<ember::SimUI_Button_StartLinkButton>([](const auto&) { return true; }); }},
      {"a lab node", RAM::LABPAGE,
       [] { return first<ember::SimUI_TechTreeNode>([](const auto& n) { return n.object().activeInHierarchy(); }); }},
      {"搜索", RAM::NAVIGATIONPAGE, [] { return named("BTN_Search"); }},
      {"跃迁 »", RAM::NAVIGATIONPAGE, [] { return named("BTN_Travel"); }},
  };
  return rows;
}

// --- the three touches

enum class Touch { Tap, Drag, Rest };
constexpr Touch kTouches[] = {Touch::Tap, Touch::Drag, Touch::Rest};
const char* nameOf(Touch t) { return t == Touch::Tap ? "tap" : t == Touch::Drag ? "press-and-drag" : "rest"; }

// Where a drag goes: an empty edge slot when the plugin room shows one, else a little to the left.
eng::Vec2 dragTarget(eng::Vec2 from) {
  if (views_test::currentPage() == RAM::ENGINEERROOMPAGE)
    if (const auto* slot = first<ember::SimUI_Plugin>([](const auto& v) { return v.PluginID.empty(); }))
      return ReactorScene::screenOf(slot->object().position());
  return from - eng::Vec2{120, 0};
}

// A spot on a panel's own button (the consent's "不同意" lies over "社区") belongs to that button.
bool onAPanelButton(eng::Vec2 at) {
  const eng::Graphic* hit = eng::Canvas::raycast(at);
  for (const eng::Object* o = hit ? &hit->object() : nullptr; o; o = o->parent())
    if (o->getComponent<eng::Button>()) return true;
  return false;
}

// What the scene looked like before, while the finger was down, and after it lifted.
struct Seen {
  bool panelButton = false;  // the touch was the top layer's own
  std::string before, during, after;
  bool changed() const { return during != before || after != before; }
};

Seen touch(ReactorScene& s, const Control& c, Touch how) {
  // The page by code, as the game's own steps select one (the tabs' touches are what is tested).
  views_test::tabOf(c.page).OnSelect();
  s.frames(3);
  const ember::SimUI_Button* control = c.find();
  if (!control) throw std::logic_error(std::string("no control ") + c.label);
  const eng::Vec2 at = shownAt(*control);
  Seen seen{onAPanelButton(at), beneath(s), {}, {}};
  s.game().touchDown(at);
  s.frames(how == Touch::Rest ? 40 : 2);
  if (how == Touch::Drag) {
    const eng::Vec2 to = dragTarget(at);
    for (int step = 1; step <= 4; ++step) {
      s.game().touchMove(at + (to - at) * (static_cast<float>(step) / 4));
      s.frames(1);
    }
  }
  seen.during = beneath(s);
  s.game().touchUp();
  s.frames(3);
  seen.after = beneath(s);
  return seen;
}

// Every touch on every control changes nothing.
void expectNothingReached(ReactorScene& s, const std::vector<Control>& controls) {
  for (const Control& c : controls)
    for (Touch how : kTouches) {
      SCOPED_TRACE(std::string(nameOf(how)) + " on " + c.label);
      const Seen seen = touch(s, c, how);
      if (seen.panelButton) continue;
      EXPECT_EQ(seen.during, seen.before);
      EXPECT_EQ(seen.after, seen.before);
    }
}

// A tap on every control acts once the layer is gone.
void expectTapsAct(ReactorScene& s, const std::vector<Control>& controls) {
  for (const Control& c : controls) {
    SCOPED_TRACE(std::string("tap on ") + c.label + " with the layer gone");
    const Seen seen = touch(s, c, Touch::Tap);
    EXPECT_TRUE(seen.changed()) << seen.before;
    views_test::settleAll(s);
  }
}

// Beneath the start-up panels the run is begun by code, so the game's controls lie there too.
void beginARunBeneath(ReactorScene& s) {
  ember::RunStart::StartRun(1);
  s.enter("sparse");
  ASSERT_TRUE(ember::PlayerHelper::SetPlugin({0, 2}, "Plugin_Plug"));  // one placed, one held
  s.frames(3);
}

// --- the scenes

struct Scene : run_test::FirstStart, ReactorScene {
  explicit Scene(ember::EPlatform platform = ember::EPlatform::Default, bool firstStart = true)
      : ReactorScene(1.0 / 120.0, 1, /*registered=*/true, /*mainMenu=*/true, platform, firstStart) {}
  Player player{*this};
};

template <class Panel>
Panel* shown() {
  Panel* panel = nullptr;
  ember::TestUIMgr::Instance()->TryGet(std::string(Panel::kTypeName), panel);
  return panel && panel->object().activeInHierarchy() ? panel : nullptr;
}

TEST(TopLayer, TheConsentPanelOnTheDefaultPlatformTakesEveryTouchUntilAgreed) {
  Scene s;
  auto* consent = eng::findComponent<ember::PrivacyPanel>();
  ASSERT_NE(consent, nullptr);
  expectNothingReached(s, menuControls());
  EXPECT_EQ(eng::Prefs::getInt(ember::PrivacyPanel::_privacyKey), 0) << "nothing agreed beneath the panel";
  run_test::agreeToThePolicy(s.player, *consent);
  s.frames(3);
  expectTapsAct(s, menuControls());
}

TEST(TopLayer, TheConsentPanelOnTapTapTakesEveryTouchUntilAgreedAndChecked) {
  const run_test::TapStandIn tap("account=p1,code=500");
  Scene s(ember::EPlatform::TapTap);
  auto* consent = eng::findComponent<ember::PrivacyPanel>();
  ASSERT_NE(consent, nullptr);
  expectNothingReached(s, menuControls());
  run_test::agreeToThePolicy(s.player, *consent);
  s.frames(12);  // the account and the check answer in later frames
  expectTapsAct(s, menuControls());
}

TEST(TopLayer, TheLoginPanelTakesEveryTouchUntilSignedIn) {
  const run_test::TapStandIn tap("account=none,login=ok,code=500");
  Scene s(ember::EPlatform::TapTap, /*firstStart=*/false);
  s.frames(8);
  ember::LoginPanel* login = shown<ember::LoginPanel>();
  ASSERT_NE(login, nullptr);
  beginARunBeneath(s);
  expectNothingReached(s, gameControls());
  s.player.tapButton(*login->button);
  s.frames(12);
  ASSERT_EQ(shown<ember::LoginPanel>(), nullptr);
  expectTapsAct(s, gameControls());
}

TEST(TopLayer, TheExitPanelTakesEveryTouch) {
  const run_test::TapStandIn tap("account=p1,code=1100");
  Scene s(ember::EPlatform::TapTap, /*firstStart=*/false);
  s.frames(8);
  ASSERT_NE(shown<ember::ExitPanel>(), nullptr);
  expectNothingReached(s, menuControls());
  beginARunBeneath(s);
  expectNothingReached(s, gameControls());
}

TEST(TopLayer, ADialogueOverTheGameTakesEveryTouchUntilClosed) {
  Scene s(ember::EPlatform::Default, /*firstStart=*/false);
  beginARunBeneath(s);
  ember::TestUIHelper::Show<ember::DialoguePanel>();
  ember::DialoguePanel* dialogue = nullptr;
  ASSERT_TRUE(ember::TestUIHelper::TryGet(dialogue) && dialogue);
  dialogue->SetDialogue("确认", nullptr);
  s.frames(2);
  expectNothingReached(s, gameControls());  // the game is in view beneath this one
  s.player.tapButton(*dialogue->button);
  s.frames(3);
  ASSERT_EQ(eng::findComponent<ember::DialoguePanel>(), nullptr);
  expectTapsAct(s, gameControls());
}

// While lost, the restart reacts, and so does the message window that tells the lost run's story
// (a tap a text); nothing else beneath the overlay does.
TEST(TopLayer, TheLoseOverlayLetsOnlyTheRestartAndTheStoryWindowReact) {
  Scene s(ember::EPlatform::Default, /*firstStart=*/false);
  beginARunBeneath(s);
  views_test::tabOf(RAM::NAVIGATIONPAGE).OnSelect();
  views_test::settleAll(s);
  s.player.read();
  // Cards come from the engine's random source, which earlier tests move on: a free planet cannot
  // be too dear, so draw until the card costs something.
  views_test::cardCosting(s, 1, INT_MAX);
  ASSERT_GT(run_test::card()->BingLevel->Cost(), 0);
  ember::PlayerHelper::AddEnergy(run_test::card()->BingLevel->Cost() - 1 - run_test::energy());
  s.tapObject("BTN_Travel");
  views_test::settleAll(s);
  ASSERT_TRUE(ember::RunFlags::IsGameOver);
  ASSERT_TRUE(views_test::windowShown()) << "the lost run's story";
  const std::string firstText = views_test::windowText();
  s.tapObject("WindowMgr");
  views_test::settleAll(s);
  EXPECT_NE(views_test::windowText(), firstText) << "the story goes on under the overlay";
  while (views_test::windowShown()) {
    s.tapObject("WindowMgr");
    views_test::settleAll(s);
  }
  expectNothingReached(s, gameControls());
  views_test::tabOf(RAM::NAVIGATIONPAGE).OnSelect();
  s.frames(3);
  s.tapObject("BTN_Restart");
  s.frames(3);
  EXPECT_FALSE(ember::RunFlags::IsGameOver);
  views_test::settleAll(s);
  expectTapsAct(s, menuControls());
}

}  // namespace
