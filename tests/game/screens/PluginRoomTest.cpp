// The plugin room and the slot views through the real game scene, driven by touch scripts in
// design pixels: taking, placing, lifting, dropping, buying and recycling plugins, the blocks'
// rebuilds, and the balls a placed plugin gives out during a replay.

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Plugin.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pluginroom/EngineerRoomMgr.h"
#include "game/screens/pluginroom/SimUI_Button_Trash.h"
#include "game/screens/pluginroom/SimUI_Plugin.h"
#include "game/screens/pluginroom/SimUI_Plugin_Buy.h"
#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::EngineerRoomMgr;
using ember::GridPos;
using ember::PlayerHelper;
using ember::RuntimeDataMgr;
using ember::SimUI_Plugin;
using ember::SimUI_Plugin_Kuai;
using views_test::ReactorScene;
using views_test::worldAtPixel;

constexpr const char* kEmitter = "Plugin_NeutronEmitter";
constexpr const char* kPulse = "Plugin_PulseEmitter";
constexpr GridPos kTeachingSlot{0, 3};  // the cross level's emitter
constexpr GridPos kFreeSlot{3, 0};

// The room entered through its tab on the cross level, with the pulse emitter unlocked and held.
struct Room : ReactorScene {
  Room() {
    enter("cross");
    frames(3);
    PlayerHelper::GainPlugin(kPulse);
    tapObject("Tab_" + std::string(ember::RAM::ENGINEERROOMPAGE));
  }

  static EngineerRoomMgr& room() { return *EngineerRoomMgr::Instance(); }
  static SimUI_Plugin_Kuai& block(std::string_view id) {
    for (const auto& b : room().PluginKuaiList)
      if (b && b->PluginID == id) return *b;
    throw std::invalid_argument("no block of " + std::string(id));
  }
  static SimUI_Plugin& slot(GridPos p) {
    eng::Object* o = eng::find("SimUI_Plugin_" + std::to_string(p.x) + "_" + std::to_string(p.y));
    if (!o) throw std::invalid_argument("no slot view");
    return *o->getComponent<SimUI_Plugin>();
  }
  static eng::Vec3 at(const ember::SimUI_Button& control) {
    return control.object().position() + eng::Vec3(control._triggerCenter);
  }
  static int units(std::string_view id) { return SimUI_Plugin_Kuai::CountOf(id); }
  static std::string hand() {
    const auto& h = RuntimeDataMgr::Instance()->PlayerCurrentHandPlugin;
    return h ? h->name() : "";
  }
  static std::string placed(GridPos p) {
    const ember::MapGrid* g = map().GetGrid(p);
    return g && g->PlacedPlugin() ? std::string(g->PlacedPlugin()->Id()) : "";
  }

  // A finger lands on `from`, holds for the two frames a control needs, slides to `to` and holds
  // there, then lifts; the release frame and one after run.
  void drag(eng::Vec3 from, eng::Vec3 to) {
    game().touchDown(screenOf(from));
    frames(2);
    game().touchMove(screenOf(to));
    frames(2);
    game().touchUp();
    frames(2);
  }
  void press(eng::Vec3 where) {
    game().touchDown(screenOf(where));
    frames(2);
  }
  void slide(eng::Vec3 to) {
    game().touchMove(screenOf(to));
    frames(2);
  }
  void release() {
    game().touchUp();
    frames(2);
  }
};

TEST(PluginRoom, ListsUnlockedPluginsThenHeldOnesAndRebuildsOnEveryEntryAndMap) {
  Room s;
  std::vector<std::string> ids;
  for (const auto& b : Room::room().PluginKuaiList) ids.push_back(b->PluginID);
  // The ship's two starting plugs are held, never unlocked: listed after the unlocked ones.
  EXPECT_EQ(ids, (std::vector<std::string>{kEmitter, kPulse, "Plugin_Plug"}));
  EXPECT_EQ(Room::block("Plugin_Plug").Num->text, "x2");

  const std::size_t before = Room::room().PluginKuaiList.size();
  ReactorScene::send(ember::ReferencePool::Spawn<ember::MapInitEvent>()->Set(&ReactorScene::map()));
  s.frames(2);
  EXPECT_EQ(Room::room().PluginKuaiList.size(), before) << "a map built while the room is open rebuilds, not appends";
  EXPECT_EQ(eng::world().findComponents<SimUI_Plugin_Kuai>().size(), before);

  s.tapObject("Tab_" + std::string(ember::RAM::ENGINEROOMPAGE));
  EXPECT_TRUE(Room::room().PluginKuaiList.empty());
  EXPECT_TRUE(eng::world().findComponents<SimUI_Plugin_Kuai>().empty()) << "leaving the room leaves no blocks";
}

TEST(PluginRoom, DraggingABlockOntoAnEmptySlotPlacesItAndElsewhereKeepsTheInventory) {
  Room s;
  ASSERT_EQ(Room::units(kPulse), 1);
  const eng::Vec3 slot = ReactorScene::grid().GetIndexToWorldPos(kFreeSlot);

  s.drag(Room::at(Room::block(kPulse)), worldAtPixel(700, 990));  // the bottom panel: nothing there
  EXPECT_EQ(Room::hand(), "");
  EXPECT_EQ(Room::units(kPulse), 1) << "a dropped hand costs nothing";

  s.drag(Room::at(Room::block(kPulse)), slot);
  EXPECT_EQ(Room::placed(kFreeSlot), kPulse);
  EXPECT_EQ(Room::units(kPulse), 0);
  s.frames(3);  // the count follows within one fixed step (0.02 s)
  EXPECT_EQ(Room::slot(kFreeSlot).PluginID, kPulse);
  EXPECT_EQ(Room::slot(kFreeSlot).CurrentEnergyText->text.find("0/"), 0u);
  EXPECT_EQ(Room::hand(), "");
  EXPECT_EQ(Room::block(kPulse).Num->text, "x0");
  EXPECT_EQ(Room::block(kPulse).Num->color, Room::block(kPulse).dimColor) << "a count of 0 is dimmed";

  // A block at 0 gives no hand; buying shows the new count within one fixed step.
  s.press(Room::at(Room::block(kPulse)));
  EXPECT_EQ(Room::hand(), "");
  s.release();
  auto* buy = Room::block(kPulse).object().getComponent<ember::SimUI_Plugin_Buy>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->Price->text, "+ 0");
  s.press(Room::at(*buy));
  s.release();
  EXPECT_EQ(Room::units(kPulse), 1) << "buying is free and adds one";
  s.frames(3);
  EXPECT_EQ(Room::block(kPulse).Num->text, "x1");

  // Over a filled slot the hand is dropped and the slot keeps its plugin.
  s.drag(Room::at(Room::block(kPulse)), ReactorScene::grid().GetIndexToWorldPos(kTeachingSlot));
  EXPECT_EQ(Room::placed(kTeachingSlot), kEmitter);
  EXPECT_EQ(Room::units(kPulse), 1);
  EXPECT_EQ(Room::hand(), "");
}

// A plugin held but not unlocked cannot be bought: its block shows no buy box and a tap where the
// box would be buys nothing; an unlocked kind keeps its box and buys.
TEST(PluginRoom, OnlyUnlockedPluginsShowABuyBox) {
  Room s;
  auto* plugBuy = Room::block("Plugin_Plug").object().getComponent<ember::SimUI_Plugin_Buy>();
  auto* pulseBuy = Room::block(kPulse).object().getComponent<ember::SimUI_Plugin_Buy>();
  ASSERT_TRUE(plugBuy && pulseBuy && plugBuy->Box && pulseBuy->Box);
  EXPECT_FALSE(plugBuy->Box->activeInHierarchy());
  EXPECT_TRUE(pulseBuy->Box->activeInHierarchy());
  const int plugs = Room::units("Plugin_Plug");
  s.press(Room::at(*plugBuy));
  s.release();
  EXPECT_EQ(Room::units("Plugin_Plug"), plugs);
  EXPECT_FALSE(plugBuy->FBs_OnCursorClick->isPlaying()) << "no click look either";

  ember::Mgr::Player().As<ember::Player>()->Plugin()->UnlockPlugin("Plugin_Plug");
  s.frames(3);  // the box follows within one fixed step
  EXPECT_TRUE(plugBuy->Box->activeInHierarchy());
  s.press(Room::at(*plugBuy));
  s.release();
  EXPECT_EQ(Room::units("Plugin_Plug"), plugs + 1);
}

TEST(PluginRoom, TwoTapsOnBlocksLeaveOneHand) {
  Room s;
  s.press(Room::at(Room::block(kPulse)));
  s.slide(Room::at(Room::block("Plugin_Plug")) + eng::Vec3{0.1f, 0, 0});  // moved: no tap on the second
  EXPECT_EQ(Room::hand(), kPulse);
  s.release();
  s.press(Room::at(Room::block("Plugin_Plug")));
  EXPECT_EQ(Room::hand(), "Plugin_Plug");
  s.release();
  s.press(Room::at(Room::block(kPulse)));
  EXPECT_EQ(Room::hand(), kPulse);
  int hands = 0;
  for (const auto& o : eng::world().objects())
    if (!o->pendingDestroy() && (o->name() == kPulse || o->name() == "Plugin_Plug")) ++hands;
  EXPECT_EQ(hands, 1) << "the second copy replaces the first";
  EXPECT_EQ(Room::units(kPulse), 1) << "a copy in the hand is a picture only";
  s.release();
}

TEST(PluginRoom, LiftingNeedsADragAndGivesTheUnitBack) {
  Room s;
  const eng::Vec3 slot = ReactorScene::grid().GetIndexToWorldPos(kTeachingSlot);
  const int before = Room::units(kEmitter);

  s.press(slot);
  s.release();
  EXPECT_EQ(Room::placed(kTeachingSlot), kEmitter) << "a tap on a filled slot lifts nothing";
  EXPECT_EQ(Room::hand(), "");

  s.press(slot);
  s.slide(slot + eng::Vec3{1.5f, 0, 0});  // past the 1.125-unit threshold, still over the slot
  EXPECT_EQ(Room::hand(), kEmitter);
  EXPECT_EQ(Room::placed(kTeachingSlot), "");
  EXPECT_EQ(Room::units(kEmitter), before + 1);
  EXPECT_EQ(Room::slot(kTeachingSlot).PluginID, "");
  EXPECT_FALSE(Room::slot(kTeachingSlot).PluginSR->enabled()) << "an emptied slot shows empty";
  EXPECT_EQ(Room::slot(kTeachingSlot).CurrentEnergyText->text, "");
  s.release();  // released over the same, now empty, slot: placed again
  EXPECT_EQ(Room::placed(kTeachingSlot), kEmitter);
  EXPECT_EQ(Room::units(kEmitter), before);
}

TEST(PluginRoom, LiftingAHeldButLockedPluginAddsItsUnitPlainly) {
  Room s;
  s.drag(Room::at(Room::block("Plugin_Plug")), ReactorScene::grid().GetIndexToWorldPos(kFreeSlot));
  ASSERT_EQ(Room::placed(kFreeSlot), "Plugin_Plug");
  EXPECT_EQ(Room::units("Plugin_Plug"), 1);
  const eng::Vec3 slot = ReactorScene::grid().GetIndexToWorldPos(kFreeSlot);
  s.press(slot);
  s.slide(slot + eng::Vec3{0, 1.5f, 0});
  EXPECT_EQ(Room::units("Plugin_Plug"), 2) << "not unlocked, so not buyable: the unit is added as is";
  s.slide(worldAtPixel(700, 990));
  s.release();
  EXPECT_EQ(Room::units("Plugin_Plug"), 2);
  EXPECT_FALSE(ember::Mgr::Player().As<ember::Player>()->Plugin()->IsUnlocked("Plugin_Plug"));
}

TEST(PluginRoom, RecyclingPaysTheBonusAndTheRecycleValueOncePerUnit) {
  Room s;
  int energyMessages = 0;
  struct Counter {
    int* n;
    void On(ember::EnergyChangeEvent&) { ++*n; }
  } counter{&energyMessages};
  ember::EventBus::AddListener<ember::EnergyChangeEvent>(ember::Listener::Of<&Counter::On>(&counter));
  ember::Energy* energy = ember::Mgr::Player().As<ember::Player>()->Energy();
  const int before = energy->Value();
  eng::Object* trash = eng::find("SimUI_Button_Trash");
  ASSERT_NE(trash, nullptr);
  const auto label = [trash] { return trash->findChild("Num")->getComponent<eng::TextRenderer>()->text; };

  s.press(Room::at(Room::block(kPulse)));
  s.frames(2);
  const std::string promised = label();  // what the label says while the plugin is in the hand
  s.release();
  s.drag(Room::at(Room::block(kPulse)), trash->position());
  EXPECT_EQ(Room::units(kPulse), 0);
  const auto copy = ember::PluginHelper::GetPlugin(kPulse);
  EXPECT_EQ(energy->Value(), before + ember::RAM::RECYCLE_ENEGRY + copy->RecycleValue());
  EXPECT_EQ(promised, std::to_string(energy->Value() - before)) << "the label shows what recycling pays";
  EXPECT_EQ(energyMessages, 2) << "one for the recycle value, one for the bonus";
  EXPECT_EQ(Room::hand(), "");
  EXPECT_TRUE(trash->getComponent<ember::SimUI_Button_Trash>()->FBs_OnRecycle->isPlaying());

  // A copy of a plugin no longer held pays nothing.
  ember::EngineerRoomMgr::Instance()->Pub_CopyPluginToHand(kPulse);
  s.press(trash->position());
  EXPECT_EQ(Room::hand(), kPulse);
  s.release();
  EXPECT_EQ(Room::hand(), "");
  EXPECT_EQ(energy->Value(), before + ember::RAM::RECYCLE_ENEGRY + copy->RecycleValue());
  ember::EventBus::RemoveListener<ember::EnergyChangeEvent>(ember::Listener::Of<&Counter::On>(&counter));
}

// Wherever the finger rests, the hover window stays inside the view: up and right where it fits,
// turned to the left or below near the right and top edges.
TEST(PluginRoom, TheInfoWindowStaysInsideTheViewAtEveryEdge) {
  Room s;
  ember::SimUI_Cursor* cursor = RuntimeDataMgr::Instance()->Cursor.As<ember::SimUI_Cursor>();
  cursor->ShowInfo("a description long enough to need the whole window");
  const eng::Camera* camera = eng::Camera::main();
  const eng::Vec3 c = camera->object().position();
  const float halfH = camera->orthographicSize, halfW = halfH * 1920.0f / 1080.0f;
  const auto* frame = cursor->window->getComponent<eng::FrameRenderer>();
  ASSERT_NE(frame, nullptr);
  for (const eng::Vec2 at : {eng::Vec2{0.97f, 0.97f}, eng::Vec2{0.97f, -0.97f}, eng::Vec2{-0.97f, 0.97f},
                             eng::Vec2{-0.97f, -0.97f}, eng::Vec2{0, 0}}) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    s.press(c + eng::Vec3{at.x * halfW, at.y * halfH, 0});
    const eng::Vec3 w = cursor->window->position();
    EXPECT_LE(w.x + frame->size.x / 2, c.x + halfW + 1e-3f);
    EXPECT_GE(w.x - frame->size.x / 2, c.x - halfW - 1e-3f);
    EXPECT_LE(w.y + frame->size.y / 2, c.y + halfH + 1e-3f);
    EXPECT_GE(w.y - frame->size.y / 2, c.y - halfH - 1e-3f);
    s.release();
    cursor->ShowInfo("again");
  }
}

TEST(PluginRoom, TheInfoWindowShowsTheDescriptionOverABlockOrAFilledSlot) {
  Room s;
  ember::SimUI_Cursor* cursor = RuntimeDataMgr::Instance()->Cursor.As<ember::SimUI_Cursor>();
  const auto desc = ember::PluginHelper::GetPlugin(kPulse)->Description();
  s.press(Room::at(Room::block(kPulse)));
  EXPECT_TRUE(cursor->window->activeSelf());
  EXPECT_EQ(cursor->infoText->text, desc);
  s.slide(ReactorScene::grid().GetIndexToWorldPos(kTeachingSlot));
  s.frames(1);  // the block's exit hides the window in the frame the slot first shows it
  EXPECT_TRUE(cursor->window->activeSelf());
  EXPECT_EQ(cursor->infoText->text, ember::PluginHelper::GetPlugin(kEmitter)->Description());
  s.slide(worldAtPixel(700, 990));
  EXPECT_FALSE(cursor->window->activeSelf());
  s.release();
}

TEST(PluginRoom, AMissingSpriteShowsThePlaceholderWithAnErrorLine) {
  Room s;
  // The emitter gets a sprite, the pulse emitter none: whether the shipped icons loaded depends on
  // whether an earlier test of this process installed an image loader, so the room's list is set here.
  Room::room().Dict_PluginSPrites.erase(std::string(kPulse));
  auto image = std::make_shared<eng::Image>(4, 4, "emitter");
  Room::room().Dict_PluginSPrites[kEmitter] = std::make_shared<const eng::Sprite>(kEmitter, image);
  s.tapObject("Tab_" + std::string(ember::RAM::ENGINEROOMPAGE));
  s.tapObject("Tab_" + std::string(ember::RAM::ENGINEERROOMPAGE));
  EXPECT_EQ(Room::block(kPulse).PluginSR->sprite, Room::room().Placeholder);
  EXPECT_TRUE(s.game().logContains("插件Plugin_PulseEmitter没有图标"));
  EXPECT_NE(Room::block(kEmitter).PluginSR->sprite, Room::room().Placeholder);
}

TEST(PluginSlot, AGiveBackQueuesOneStepPerParticleAndBallsJoinOrFade) {
  ReactorScene s;
  s.enter("cross");
  s.frames(3);
  const int before = ReactorScene::balls({2, 3});
  const std::size_t waiting = ReactorScene::waitingSteps();
  const std::vector<ember::AddGrid> targets{{{2, 3}, 2}, {{0, 4}, 1}};
  ReactorScene::send(
      ember::ReferencePool::Spawn<ember::PluginElementGiveBackEvent>()->Set(kEmitter, kTeachingSlot, targets, 0, 3));
  EXPECT_EQ(ReactorScene::waitingSteps(), waiting + 3);
  s.frames(120);  // three 0.1-second steps and the fade
  EXPECT_EQ(ReactorScene::balls({2, 3}), before + 2);
  EXPECT_EQ(Room::slot(kTeachingSlot).CurrentEnergyText->text, "0/3");
  int strays = 0;  // the ball towards (0, 4) belongs to no cell and is gone once faded
  for (const auto& o : eng::world().objects())
    if (o->name() == "ElementBall" && !o->parent()) ++strays;
  EXPECT_EQ(strays, 0);

  // A slot view ignores another slot's give and placements.
  const std::size_t now = ReactorScene::waitingSteps();
  ReactorScene::send(
      ember::ReferencePool::Spawn<ember::PluginElementGiveBackEvent>()->Set(kEmitter, {6, 3}, targets, 0, 3));
  EXPECT_EQ(ReactorScene::waitingSteps(), now + 3) << "the (6, 3) view queues its own three";
  ReactorScene::send(ember::ReferencePool::Spawn<ember::PluginEvent>()->Set({6, 3}, kPulse, true));
  EXPECT_EQ(Room::slot(kTeachingSlot).PluginID, kEmitter);
}

TEST(PluginSlot, AHugeGiveQueuesABoundedNumberOfStepsAndBalls) {
  ReactorScene s;
  s.enter("cross");
  s.frames(3);
  const std::size_t waiting = ReactorScene::waitingSteps();
  const std::vector<ember::AddGrid> targets{{{1, 3}, 2147483647}, {{2, 3}, 1}, {{3, 3}, 1000000}};
  ReactorScene::send(
      ember::ReferencePool::Spawn<ember::PluginElementGiveBackEvent>()->Set(kEmitter, kTeachingSlot, targets, 0, 0));
  const std::size_t queued = ReactorScene::waitingSteps() - waiting;
  EXPECT_LE(queued, static_cast<std::size_t>(SimUI_Plugin::kMaxStepsPerGive) + targets.size());
  EXPECT_GE(queued, targets.size()) << "every target still gets a ball";
  for (int i = 0; i < 3; ++i)
    ReactorScene::send(ember::ReferencePool::Spawn<ember::PluginElementGiveBackEvent>()->Set(
        kEmitter, kTeachingSlot, std::vector<ember::AddGrid>{{{1, 3}, 64}}, 0, 0));
  s.frames(3000);
  EXPECT_LE(static_cast<std::size_t>(ReactorScene::balls({1, 3})), ember::SimUI_Element::kMaxBalls);
}

}  // namespace
