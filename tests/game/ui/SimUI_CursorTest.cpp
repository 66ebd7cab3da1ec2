// The touch cursor: where it points, the touch questions in each frame of a touch, the number box
// and the hover window, and what happens to the plugin in the hand when the finger lifts.

#include "tests/game/ui/ToolkitScene.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ember::SimUI_Cursor;
using ui_test::TouchScene;

// Reads the cursor in its per-frame hook; created after the cursor, so it runs after its step.
struct Probe final : eng::Component {
  static constexpr std::string_view kTypeName = "Probe";
  // Stays empty until a test assigns it. The lambdas capture the test's locals by reference, so
  // those must live as long as frames are run.
  std::function<void(const SimUI_Cursor&)> read;
  eng::Ref<SimUI_Cursor> cursor;

 protected:
  void onUpdate() override {
    // Calling an empty std::function throws, and the reference may be unset or its cursor gone, so
    // both are tested first.
    if (read && cursor) read(*cursor);
  }
};

// One frame's answers, filled by position. All six are bools, so swapping two fields here without
// changing the initialiser lists still compiles and compares the wrong questions.
struct Answers {
  bool justTouch, touching, notMove, moving, justNoTouch, tapUp;
  friend bool operator==(const Answers&, const Answers&) = default;
};

// The scene already builds the cursor at the parked point, so this shows that a step without a
// finger leaves it there, not that it is moved there.
TEST(SimUI_Cursor, ParkedFarAwayWithoutATouch) {
  TouchScene s;
  s.frames(1);
  EXPECT_EQ(s.cursor->TouchingPosition(), SimUI_Cursor::kParkedPosition);
  EXPECT_EQ(s.cursor->object().position(), SimUI_Cursor::kParkedPosition);
  EXPECT_FALSE(s.cursor->IsTouchButNotMove());
  EXPECT_FALSE(s.cursor->IsTouching());
}

TEST(SimUI_Cursor, AnswersInEachFrameOfATap) {
  TouchScene s;
  std::vector<Answers> seen;
  // A second build, after the scene's constructor has made the cursor, gives the creation order
  // that Probe relies on.
  s.game.build([&] {
    auto* probe = eng::createObject("probe")->addComponent<Probe>();
    probe->cursor = s.cursor;
    probe->read = [&](const SimUI_Cursor& c) {
      seen.push_back({c.IsJustTouch(), c.IsTouching(), c.IsTouchButNotMove(), c.IsTouchButMoving(), c.IsJustNoTouch(),
                      c.IsTapUp()});
    };
  });
  s.down(1, 2);
  s.frames(2);
  s.up();
  s.frames(2);
  // Stops the test on a wrong count, because the indexing below would otherwise read past the end
  // of the vector.
  ASSERT_EQ(seen.size(), 4u);
  //                   just   touching notMove moving justNo tapUp
  EXPECT_EQ(seen[0], (Answers{true, true, true, false, false, false}));   // landed
  EXPECT_EQ(seen[1], (Answers{false, true, true, false, false, false}));  // held
  // A tap is answered in two frames, this one and the next. Only IsTouching and IsJustNoTouch tell
  // the two apart.
  EXPECT_EQ(seen[2], (Answers{false, true, true, false, false, true}));   // ended: the button release
  EXPECT_EQ(seen[3], (Answers{false, false, false, false, true, true}));  // gone
}

TEST(SimUI_Cursor, FollowsTheFirstFingerOnThePlane) {
  TouchScene s;
  s.down(1, 2);
  s.frames(1);
  EXPECT_EQ(s.cursor->object().position(), (eng::Vec3{1, 2, 0}));
  s.move(-3, 0.5f);
  s.frames(1);
  EXPECT_EQ(s.cursor->object().position(), (eng::Vec3{-3, 0.5f, 0}));
  // The trailing 1 sets this finger apart from the one that down() started. The first finger is
  // still resting, so the cursor must stay at -3, 0.5 and not jump to 4, 4.
  s.game.backend().touchDown(ui_test::screenAt(4, 4), 1);  // a second finger changes nothing
  s.frames(1);
  EXPECT_EQ(s.cursor->object().position(), (eng::Vec3{-3, 0.5f, 0}));
}

TEST(SimUI_Cursor, TapHoldsWhileTheFingerStaysStrictlyWithinTheThreshold) {
  struct Case {
    float moved;  // world units from the landing point, along x
    bool notMove;
  };
  // The threshold itself already counts as moving: 0.29 is still a tap, 0.3 is not.
  const Case cases[] = {{0, true}, {0.29f, true}, {0.3f, false}, {0.31f, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    // A new scene for each row, so a finger that moved in one row cannot affect the answer in the
    // next.
    TouchScene s;
    s.down(0, 0);
    // The landing is seen in a frame of its own, so the later move is measured from 0, 0.
    s.frames(1);
    s.move(c.moved, 0);
    s.frames(1);
    EXPECT_EQ(s.cursor->IsTouchButNotMove(), c.notMove);
    EXPECT_EQ(s.cursor->IsTouchButMoving(), !c.notMove);
  }
}

TEST(SimUI_Cursor, NumberBoxShowsOnlyTheNewNumber) {
  TouchScene s;
  eng::Object* box = nullptr;
  eng::TextRenderer* text = nullptr;
  s.game.build([&] {
    box = eng::createObject("Kuang", &s.cursor->object());
    text = eng::createObject("Text", box)->addComponent<eng::TextRenderer>();
    box->setActive(false);
    s.cursor->Kuang = box;
    s.cursor->Text = text;
  });
  // No frame is run in this test: showing and hiding must take effect within the call.
  s.cursor->ShowNum(12);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(text->text, "12");
  s.cursor->HideNum();
  EXPECT_FALSE(box->activeSelf());
  // Hiding empties the text as well as switching the box off, so no old digits are left for the
  // next showing.
  EXPECT_EQ(text->text, "");
  s.cursor->ShowNum(-3);
  EXPECT_EQ(text->text, "-3");
}

TEST(SimUI_Cursor, HoverWindowAndOverAControlLook) {
  TouchScene s;
  eng::Object* window = nullptr;
  eng::TextRenderer* info = nullptr;
  eng::SpriteRenderer *sr = nullptr, *outline = nullptr;
  // Both sprites share one blank image. The checks compare shared pointers, so the sprites differ
  // by identity and not by their pixels.
  auto image = std::make_shared<eng::Image>(2, 2);
  auto normal = std::make_shared<eng::Sprite>("normal", image);
  auto button = std::make_shared<eng::Sprite>("button", image);
  s.game.build([&] {
    window = eng::createObject("window", &s.cursor->object());
    info = window->addComponent<eng::TextRenderer>();
    window->setActive(false);
    sr = s.cursor->object().addComponent<eng::SpriteRenderer>();
    outline = eng::createObject("outline", &s.cursor->object())->addComponent<eng::SpriteRenderer>();
    s.cursor->window = window;
    s.cursor->infoText = info;
    s.cursor->SR = sr;
    s.cursor->SR_outline = outline;
    // The cursor's sprite and its outline get the same pair, so one expected pointer serves for
    // both renderers after each call.
    s.cursor->NormalSprite = s.cursor->NormalSprite_outline = normal;
    s.cursor->ButtonSprite = s.cursor->ButtonSprite_outline = button;
  });
  s.cursor->ShowInfo("插件");
  EXPECT_TRUE(window->activeSelf());
  EXPECT_EQ(info->text, "插件");
  s.cursor->HideInfo();
  EXPECT_FALSE(window->activeSelf());

  s.cursor->EnterButtonArea();
  EXPECT_EQ(sr->sprite, button);
  EXPECT_EQ(outline->sprite, button);
  s.cursor->ExitButtonArea();
  EXPECT_EQ(sr->sprite, normal);
  EXPECT_EQ(outline->sprite, normal);
}

TEST(SimUI_Cursor, PluginInTheHandFollowsAndIsDroppedInTheLateStepOfTheLiftFrame) {
  TouchScene s;
  eng::Object* plugin = nullptr;
  bool aliveInUpdate = false;
  s.game.build([&] {
    plugin = eng::createObject("hand plugin");
    s.data->PlayerCurrentHandPlugin = plugin;
    auto* probe = eng::createObject("probe")->addComponent<Probe>();
    probe->cursor = s.cursor;
    probe->read = [&](const SimUI_Cursor& c) {
      // Written only in the frame that answers IsJustNoTouch. It stays false if that frame never
      // comes or if the plugin is already gone by then.
      if (c.IsJustNoTouch()) aliveInUpdate = bool(s.data->PlayerCurrentHandPlugin);
    };
  });
  // Watches the object's life apart from the run-time data. The raw pointer could not be tested
  // once the plugin is destroyed, while this reference turns false by itself.
  eng::Ref<eng::Object> held = plugin;
  s.down(1, 1);
  s.frames(1);
  s.move(2, -1);
  s.frames(1);
  EXPECT_EQ(plugin->position(), (eng::Vec3{2, -1, 0}));
  s.up();
  s.frames(1);  // Ended: still counted as a touch
  EXPECT_TRUE(held);
  s.frames(1);  // no touch: the per-frame handlers still see the plugin, then it is dropped
  EXPECT_TRUE(aliveInUpdate);
  EXPECT_FALSE(held);
  // Destroying the plugin is not enough: the run-time data must read as an empty hand too.
  EXPECT_FALSE(s.data->PlayerCurrentHandPlugin);
}

TEST(SimUI_Cursor, SelectedControlIsClearedWhenNoFingerTouches) {
  TouchScene s;
  ember::SimUI_Button* button = nullptr;
  s.game.build([&] { button = eng::createObject("slot")->addComponent<ember::SimUI_Button>(); });
  s.down(0, 0);
  s.frames(1);
  // Set after the landing frame, so the next frame is one with a resting finger.
  s.data->Android_SelectedButton = ember::OpaqueRef::Of<ember::SimUI_Button>(button);
  s.frames(1);
  EXPECT_TRUE(s.data->Android_SelectedButton);  // kept while the finger rests
  s.up();
  // Two frames are needed: the first after the lift still counts as a touch, and the second has no
  // finger.
  s.frames(2);
  EXPECT_FALSE(s.data->Android_SelectedButton);
  s.data->Android_SelectedButton = ember::OpaqueRef::Of<ember::SimUI_Button>(button);
  s.frames(1);
  EXPECT_FALSE(s.data->Android_SelectedButton);  // with no finger it never stays set
}

}  // namespace
