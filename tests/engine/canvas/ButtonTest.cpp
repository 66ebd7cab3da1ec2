// Buttons on the canvas: which element takes the press, what makes a click, and listeners that
// change the list while it is being called.

#include "tests/engine/canvas/CanvasTestSupport.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasText.h"
#include "engine/core/Input.h"
#include "engine/test/TestGame.h"
#include "engine/text/Fonts.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using test::placedImage;

struct Fixture {
  test::Game game;
  Canvas* canvas = Canvas::create();
  std::vector<std::string> calls;

  Button* button(const std::string& name, Rect r, Object* parent = nullptr) {
    RectTransform* rt = placedImage(name, parent ? parent : &canvas->object(), r);
    auto* b = rt->object().addComponent<Button>();
    b->onClick.add([this, name] { calls.push_back(name); });
    return b;
  }
};

TEST(Button, TopmostElementUnderThePointerGetsTheClick) {
  Fixture f;
  f.button("Below", {100, 100, 200, 100});
  f.button("Above", {150, 120, 200, 100});  // later sibling: drawn over the first
  f.game.tap({160, 150});                   // where both overlap
  f.game.tap({120, 110});                   // only the lower one
  f.game.tap({340, 210});                   // only the upper one
  f.game.tap({600, 600});                   // nothing
  EXPECT_EQ(f.calls, (std::vector<std::string>{"Above", "Below", "Above"}));
}

TEST(Button, PanelWithoutHandlersAboveAButtonBlocksIt) {
  Fixture f;
  f.button("Under", {0, 0, 400, 400});
  RectTransform* cover = placedImage("Cover", &f.canvas->object(), {0, 0, 200, 400});
  f.game.tap({100, 100});
  cover->object().getComponent<CanvasImage>()->raycastTarget = false;  // now the pointer passes through
  f.game.tap({100, 100});
  cover->object().setActive(false);
  f.game.tap({100, 100});
  EXPECT_EQ(f.calls, (std::vector<std::string>{"Under", "Under"}));
}

TEST(Button, CanvasWithTheHigherSortingOrderIsOnTop) {
  Fixture f;
  f.button("Button", {0, 0, 400, 400});
  Canvas* overlay = Canvas::create("Overlay");  // made later, but sorted below the first canvas
  overlay->sortingOrder = -1;
  placedImage("Cover", &overlay->object(), {0, 0, 400, 400});
  f.game.tap({100, 100});
  overlay->sortingOrder = 1;  // now over it
  f.game.tap({100, 100});
  overlay->setEnabled(false);
  f.game.tap({100, 100});
  EXPECT_EQ(f.calls, (std::vector<std::string>{"Button", "Button"}));
}

TEST(Button, LabelOnAButtonPassesTheClickToIt) {
  Fixture f;
  Button* b = f.button("Start", {100, 100, 300, 100});
  RectTransform* label = placedImage("Label", &b->object(), {10, 10, 100, 50});
  label->object().addComponent<CanvasText>()->text = "启航";
  f.game.tap({150, 130});
  EXPECT_EQ(f.calls, (std::vector<std::string>{"Start"}));
}

TEST(Button, ClickNeedsPressAndReleaseOnTheSameElement) {
  Fixture f;
  f.button("A", {0, 0, 100, 100});
  f.button("B", {200, 0, 100, 100});
  f.game.touchDown({50, 50});
  f.game.runFrame();
  f.game.touchMove({250, 50});  // slide onto B and let go there
  f.game.runFrame();
  f.game.touchUp();
  f.game.runFrame();
  f.game.touchDown({250, 50});  // press B, slide off, come back, let go on B
  f.game.runFrame();
  f.game.touchMove({600, 50});
  f.game.runFrame();
  f.game.touchMove({260, 60});
  f.game.runFrame();
  f.game.touchUp();
  f.game.runFrame();
  EXPECT_EQ(f.calls, (std::vector<std::string>{"B"}));
}

TEST(Button, NotInteractableTakesThePressButCallsNothing) {
  Fixture f;
  f.button("Under", {0, 0, 400, 400});
  Button* top = f.button("Top", {0, 0, 400, 400});
  top->interactable = false;
  f.game.tap({10, 10});
  EXPECT_TRUE(f.calls.empty());
}

TEST(Button, RemoveAllLeavesNoListener) {
  Fixture f;
  Button* b = f.button("B", {0, 0, 100, 100});
  b->onClick.add([&] { f.calls.push_back("second"); });
  b->onClick.removeAll();
  f.game.tap({50, 50});
  EXPECT_TRUE(f.calls.empty());
  b->onClick.add([&] { f.calls.push_back("after"); });  // the event still works afterwards
  f.game.tap({50, 50});
  EXPECT_EQ(f.calls, (std::vector<std::string>{"after"}));
}

TEST(Button, HandlerRemovingItselfRunsOnceAndTheOthersStillRun) {
  Fixture f;
  Button* b = f.button("first", {0, 0, 100, 100});
  ListenerId self = 0;
  self = b->onClick.add([&] {
    f.calls.push_back("once");
    b->onClick.remove(self);
  });
  b->onClick.add([&] { f.calls.push_back("last"); });
  f.game.tap({50, 50});
  f.game.tap({50, 50});
  EXPECT_EQ(f.calls, (std::vector<std::string>{"first", "once", "last", "first", "last"}));
}

TEST(Button, CanvasLeavesTheTouchToInWorldCode) {
  // The in-world touch cursor reads eng::Input; a press taken by a button must still reach it.
  struct TouchProbe final : Component {
    int touchedFrames = 0;

   protected:
    void onUpdate() override { touchedFrames += Input::touchCount() > 0 ? 1 : 0; }
  };
  Fixture f;
  f.button("B", {0, 0, 100, 100});
  auto* probe = createObject("Probe")->addComponent<TouchProbe>();
  f.game.tap({50, 50});
  EXPECT_EQ(f.calls, (std::vector<std::string>{"B"}));
  EXPECT_EQ(probe->touchedFrames, 2);  // the press frame and the release frame
}

TEST(PointerClick, HandlerGetsTheScreenPositionToFindALink) {
  // A panel that opens the link under a click, as a policy text with links does.
  struct LinkPanel final : Component, PointerClickHandler {
    Ref<CanvasText> text;
    std::vector<std::string> opened;
    void onPointerClick(const PointerEvent& e) override {
      if (auto id = text->linkAt(e.position)) opened.push_back(*id);
    }
  };
  Fonts::reset();  // the fixed metrics: size 20, Latin 10 wide
  Fixture f;
  RectTransform* panel = placedImage("Panel", &f.canvas->object(), {0, 0, 800, 600});
  auto* handler = panel->object().addComponent<LinkPanel>();
  RectTransform* body = test::placed("Text", &panel->object(), {50, 400, 500, 100});  // top at 500
  auto* text = body->object().addComponent<CanvasText>();
  text->size = 20;
  text->text = "see <link=\"https://example.org/terms\">terms</link>";
  handler->text = text;
  f.game.tap({50 + 45, 490});  // on "terms"
  f.game.tap({50 + 5, 490});   // on "see"
  f.game.tap({700, 100});      // on the panel, far from the text
  EXPECT_EQ(handler->opened, (std::vector<std::string>{"https://example.org/terms"}));
}

TEST(Event, ListenersCalledOverACopy) {
  Event<int> e;
  std::vector<std::string> calls;
  ListenerId second = 0;
  e.add([&](int v) {
    calls.push_back("a" + std::to_string(v));
    e.remove(second);                                                   // removed now, still called this time
    e.add([&](int w) { calls.push_back("new" + std::to_string(w)); });  // waits for the next call
  });
  second = e.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  e.invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
  EXPECT_EQ(e.listenerCount(), 2u);
}

TEST(Event, MemberListenerIsRemovedByItsPairAndSkippedOnceItsComponentIsGone) {
  struct Listener final : Component {
    int heard = 0;
    void hear() { ++heard; }
  };
  test::Game game;
  Event<> e;
  auto* a = createObject("A")->addComponent<Listener>();
  auto* b = createObject("B")->addComponent<Listener>();
  e.add(a, &Listener::hear);
  e.add(a, &Listener::hear);
  e.add(b, &Listener::hear);
  e.invoke();
  e.remove(a, &Listener::hear);  // both of a's entries
  e.invoke();
  EXPECT_EQ(a->heard, 2);
  EXPECT_EQ(b->heard, 2);
  destroy(&b->object());
  game.runFrame();
  e.invoke();  // b is gone: skipped, no crash
  EXPECT_EQ(e.listenerCount(), 1u);
}

TEST(Event, ThrowingListenerIsLoggedAndTheNextRuns) {
  test::Game game;
  Event<> e;
  bool ran = false;
  e.add([] { throw std::runtime_error("listener broke"); });
  e.add([&] { ran = true; });
  e.invoke();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(game.logContains("listener broke"));
}

}  // namespace
}  // namespace eng
