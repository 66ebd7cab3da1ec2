// In-world buttons: the enter, hover, exit and click timeline of a touch, the switches, the box
// rules, the typed button's order of events, and the tap and drop decision that rests on the
// start-of-frame collider snapshot.

#include "tests/game/ui/ToolkitScene.h"

#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/ui/SimUI_Button.h"
#include "game/ui/SimUI_Button_Tw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::SimUI_Button;
using ui_test::TouchScene;
using Calls = std::vector<std::string>;

// Appends "name.event@frame" for every event and feedback of the controls it watches.
struct Log {
  Calls calls;
  void add(const std::string& what) { calls.push_back(what + "@" + std::to_string(TouchScene::frame())); }
  void clear() { calls.clear(); }
};

eng::Ref<eng::FeedbackPlayer> sequence(eng::Object* o, const std::string& name, Log& log, const std::string& tag) {
  auto* player = o->addComponent<eng::FeedbackPlayer>(name);
  player->add<eng::FeedbackEvent>([&log, tag] { log.add(tag); });
  return player;
}

template <class B = SimUI_Button>
B* makeButton(Log& log, const std::string& name, eng::Vec3 at, eng::Vec2 size = {1, 1}, bool feedback = true) {
  eng::Object* o = eng::createObject(name);
  o->setPosition(at);
  B* b = o->template addComponent<B>();
  b->_triggerSize = size;
  if (feedback) {
    b->FBs_OnCursorEnter = sequence(o, "FBs_OnCursorEnter", log, name + ".fbEnter");
    b->FBs_OnCursorExit = sequence(o, "FBs_OnCursorExit", log, name + ".fbExit");
    b->FBs_OnCursorClick = sequence(o, "FBs_OnCursorClick", log, name + ".fbClick");
  }
  b->onCursorEnter.AddListener([&log, name] { log.add(name + ".enter"); });
  b->onClick.AddListener([&log, name] { log.add(name + ".click"); });
  b->onCursorStay.AddListener([&log, name] { log.add(name + ".stay"); });
  b->onCursorExit.AddListener([&log, name] { log.add(name + ".exit"); });
  return b;
}

TEST(SimUI_Button, TapTimelineFromTouchDownToExit) {
  TouchScene s;
  Log log;
  s.game.build([&] { makeButton(log, "B", {0, 0, 0}); });
  s.frames(1);
  s.down(0.2f, 0.2f);
  s.frames(2);  // frame 2 stores the landing point; frame 3's snapshot has the cursor there
  EXPECT_EQ(log.calls, (Calls{"B.fbEnter@3", "B.enter@3", "B.fbClick@3", "B.click@3", "B.stay@3"}));
  log.clear();
  s.frames(1);
  s.up();
  s.frames(1);  // Ended: the finger still counts
  s.frames(1);  // lifted: the snapshot still has the cursor where it was
  EXPECT_EQ(log.calls, (Calls{"B.stay@4", "B.stay@5", "B.stay@6"}));
  log.clear();
  s.frames(2);
  EXPECT_EQ(log.calls, (Calls{"B.fbExit@7", "B.exit@7"}));
}

TEST(SimUI_Button, FingerSlidingOnAfterMovingEntersWithoutAClick) {
  TouchScene s;
  Log log;
  s.game.build([&] { makeButton(log, "B", {3, 0, 0}, {1, 1}, false); });
  s.down(0, 0);
  s.frames(2);
  s.move(3, 0);
  s.frames(3);
  EXPECT_EQ(log.calls, (Calls{"B.enter@4", "B.stay@4", "B.stay@5"}));
}

TEST(SimUI_Button, OverlappingControlsBothEnterAndClick) {
  TouchScene s;
  Log log;
  s.game.build([&] {
    makeButton(log, "A", {0, 0, 0}, {1, 1}, false);
    makeButton(log, "B", {0.4f, 0, 0}, {1, 1}, false);
  });
  s.down(0.2f, 0);
  s.frames(2);
  EXPECT_EQ(log.calls, (Calls{"A.enter@2", "A.click@2", "A.stay@2", "B.enter@2", "B.click@2", "B.stay@2"}));
}

TEST(SimUI_Button, BoxIsNotScaledOrTurnedWithItsObject) {
  TouchScene s;
  Log log;
  s.game.build([&] {
    SimUI_Button* b = makeButton(log, "B", {0, 0, 0}, {1, 1}, false);
    b->_triggerCenter = {2, 0};
    b->object().setLocalScale({10, 10, 1});
    b->object().setLocalRotation(90);
  });
  s.down(2.4f, 0.4f);  // inside the unscaled box around (2, 0)
  s.frames(2);
  EXPECT_EQ(log.calls.size(), 3u);
  log.clear();
  s.move(2, 2);  // inside a box turned by 90 degrees or scaled by 10, outside the real one
  s.frames(2);
  EXPECT_EQ(log.calls, (Calls{"B.stay@3", "B.exit@4"}));  // frame 3 still saw the cursor where it was
}

TEST(SimUI_Button, SwitchedOffControlFreezesAndExitsWhenBackOnAfterTheFingerLifted) {
  TouchScene s;
  Log log;
  SimUI_Button* b = nullptr;
  s.game.build([&] { b = makeButton(log, "B", {0, 0, 0}, {1, 1}, false); });
  s.down(0, 0);
  s.frames(2);
  log.clear();
  b->Pub_SetEnable(false);
  s.up();
  s.frames(4);
  EXPECT_TRUE(log.calls.empty());  // no exit while off
  EXPECT_FALSE(b->IsHovering());
  b->Pub_SetEnable(true);
  s.frames(1);
  EXPECT_EQ(log.calls, (Calls{"B.exit@7"}));
}

TEST(SimUI_Button, AllControlsSwitchedBackOnUnderARestingFingerGoOnHoveringWithoutAClick) {
  TouchScene s;
  Log log;
  s.game.build([&] {
    makeButton(log, "A", {0, 0, 0}, {1, 1}, false);
    makeButton(log, "B", {0, 0, 0}, {1, 1}, false);
  });
  s.down(0, 0);
  s.frames(2);
  log.clear();
  SimUI_Button::Switch_ButtonActive = false;
  s.frames(3);
  EXPECT_TRUE(log.calls.empty());
  SimUI_Button::Switch_ButtonActive = true;
  s.frames(1);
  EXPECT_EQ(log.calls, (Calls{"A.stay@6", "B.stay@6"}));
}

TEST(SimUI_Button, OneFrameTouchStillTaps) {
  TouchScene s;
  Log log;
  s.game.build([&] { makeButton(log, "B", {0, 0, 0}, {1, 1}, false); });
  s.down(0, 0);
  s.up();  // down and up before one frame: the backend reports Began, then Ended
  s.frames(4);
  EXPECT_EQ(log.calls, (Calls{"B.enter@2", "B.click@2", "B.stay@2", "B.stay@3", "B.exit@4"}));
}

// A drop target as the plugin slots are: takes the plugin in the hand when the finger lifts on it.
struct DropSlot final : SimUI_Button {
  static constexpr std::string_view kTypeName = "DropSlot";
  eng::Ref<eng::Object> taken;

 protected:
  void OnCursorHovering() override {
    SimUI_Button::OnCursorHovering();
    ember::RuntimeDataMgr* data = ember::RuntimeDataMgr::Instance();
    if (Cursor()->IsJustNoTouch() && data->PlayerCurrentHandPlugin) {
      taken = data->PlayerCurrentHandPlugin;
      data->PlayerCurrentHandPlugin = nullptr;
    }
  }
};

TEST(SimUI_Button, DropOnTheFrameTheFingerLiftsFindsTheCursorWhereItWas) {
  TouchScene s;
  DropSlot* slot = nullptr;
  eng::Object* plugin = nullptr;
  s.game.build([&] {
    slot = eng::createObject("slot")->addComponent<DropSlot>();
    slot->object().setPosition({3, 0, 0});
    slot->_triggerSize = {1, 1};
    plugin = eng::createObject("hand plugin");
    s.data->PlayerCurrentHandPlugin = plugin;
  });
  eng::Ref<eng::Object> held = plugin;
  s.down(0, 0);
  s.frames(1);
  s.move(3, 0);
  s.frames(2);
  s.up();
  s.frames(2);
  EXPECT_EQ(slot->taken, held);
  s.frames(1);
  EXPECT_TRUE(held);  // taken before the cursor's late step could drop it
}

// The typed control of the tech tree and the boost bar.
struct Node final : ember::SimUI_Button_Tw<Node> {
  static constexpr std::string_view kTypeName = "Node";
};

TEST(SimUI_Button_Tw, ReportsTheControlItselfAndClicksBeforeItsEnter) {
  TouchScene s;
  Log log;
  Node* node = nullptr;
  std::vector<Node*> args;
  s.game.build([&] {
    node = makeButton<Node>(log, "N", {0, 0, 0});
    node->onMouseClick.AddListener([&](Node* n) {
      log.add("N.mouseClick");
      args.push_back(n);
    });
    node->onMouseEnter.AddListener([&](Node* n) {
      log.add("N.mouseEnter");
      args.push_back(n);
    });
    node->onMouseExit.AddListener([&](Node* n) {
      log.add("N.mouseExit");
      args.push_back(n);
    });
  });
  s.down(0, 0);
  s.frames(2);
  EXPECT_EQ(log.calls, (Calls{"N.fbEnter@2", "N.enter@2", "N.fbClick@2", "N.mouseClick@2", "N.click@2",
                              "N.mouseEnter@2", "N.stay@2"}));
  log.clear();
  s.up();
  s.frames(3);
  EXPECT_EQ(log.calls, (Calls{"N.stay@3", "N.stay@4", "N.fbExit@5", "N.exit@5", "N.mouseExit@5"}));
  EXPECT_EQ(args, (std::vector<Node*>{node, node, node}));
}

TEST(SimEvent, SameListenerTwiceIsCalledTwiceAndRemoveTakesTheLatest) {
  struct View {
    Calls* calls;
    void OnClick() { calls->push_back("view"); }
  };
  Calls calls;
  View view{&calls};
  ember::SimEvent e;
  e.PlayAction();  // no listener: nothing happens
  const ember::SimEvent::Action lambda = [&calls] { calls.push_back("lambda"); };
  e.AddListener(ember::SimEvent::Action::Of<&View::OnClick>(&view));
  e.AddListener(lambda);
  e.AddListener(ember::SimEvent::Action::Of<&View::OnClick>(&view));
  e.PlayAction();
  EXPECT_EQ(calls, (Calls{"view", "lambda", "view"}));

  calls.clear();
  e.RemoveListener(ember::SimEvent::Action::Of<&View::OnClick>(&view));  // made anew: same identity
  e.RemoveListener([] {});                                               // never added: nothing
  e.PlayAction();
  EXPECT_EQ(calls, (Calls{"view", "lambda"}));
  e.RemoveListener(lambda);
  e.RemoveListener(ember::SimEvent::Action::Of<&View::OnClick>(&view));
  EXPECT_EQ(e.ListenerCount(), 0u);
}

}  // namespace
