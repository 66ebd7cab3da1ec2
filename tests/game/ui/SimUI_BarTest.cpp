// The segmented bar: the pieces it builds and where they go, filling and emptying its points, a
// second initialisation, and the shake that runs down the points.

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/feedback/FeedbackRecorder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestGame.h"

#include "game/ui/SimUI_Bar.h"
#include "game/ui/SimUI_Bar_Point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::SimUI_Bar;
using ember::SimUI_Bar_Point;
// The path that buildPoint is registered under and that a bar uses by default. The
// missing-template test passes a different path so that the lookup fails.
constexpr const char* kPointTemplate = "Prefab/Test/BarPoint";

// A point as the bar template builds it: show and hide sequences, and a shake of a position
// feedback behind an event feedback.
eng::Object* buildPoint(eng::Object* parent) {
  eng::Object* o = eng::createObject("Point", parent);
  auto* point = o->addComponent<SimUI_Bar_Point>();
  point->_sr = o->addComponent<eng::SpriteRenderer>();
  point->FBs_Show = o->addComponent<eng::FeedbackPlayer>("FBs_Show");
  point->FBs_Hide = o->addComponent<eng::FeedbackPlayer>("FBs_Hide");
  auto* shaker = o->addComponent<eng::FeedbackPlayer>("FBs_positionShaker");
  shaker->add<eng::FeedbackEvent>();
  auto& position = shaker->add<eng::FeedbackPosition>();
  // The shake is first aimed at the point itself. The bar later redirects it to the point's
  // parent, the frame, which the shake test checks.
  position.target = o;
  position.duration = 0.1f;
  point->FBs_positionShaker = shaker;
  return o;
}

// Builds a bar with an empty layout object and registers the point template before anything asks
// for it. No pieces exist until a test calls Pub_Init with the number of points and how many are
// filled, so options such as _shake can still be set after construction.
struct Bar {
  eng::test::Game game;
  SimUI_Bar* bar = nullptr;
  explicit Bar(SimUI_Bar::LayoutType type = SimUI_Bar::LayoutType::Left, std::string pointTemplate = kPointTemplate) {
    eng::Resources::registerTemplate(kPointTemplate, buildPoint);
    game.build([&] {
      eng::Object* o = eng::createObject("bar");
      eng::Object* layout = eng::createObject("layout", o);
      bar = o->addComponent<SimUI_Bar>();
      bar->_layout = layout;
      bar->_layoutType = type;
      bar->_layoutSpace = 0.5f;
      bar->_pointTemplate = pointTemplate;
      bar->_sortingOrder_point = 2;
      bar->_sortingOrder_kuang = 1;
    });
  }
  // Reads the state from the points themselves, while PointsActive() is the bar's own record.
  // Tests compare both with the same flags, because the two must not drift apart.
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (const auto& p : bar->Points()) out.push_back(p->IsShow());
    return out;
  }
};

using Flags = std::vector<bool>;

TEST(SimUI_Bar, InitLaysOutHeadFramedPointsAndTail) {
  using L = SimUI_Bar::LayoutType;
  struct Case {
    L type;
    float head;  // x of the head; frames follow at 0.5 steps, the tail after the last
  };
  // Five points with head and tail make seven pieces, and the offset counts them all: 7 * 0.5 =
  // 3.5 for right alignment and half of that for centre. A right-aligned bar thus has its head at
  // -3.5 and its tail at -0.5.
  const Case cases[] = {{L::Left, 0}, {L::Right, -3.5f}, {L::Center, -1.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Bar b(c.type);
    b.bar->Pub_Init(5, 2);
    ASSERT_EQ(b.bar->Points().size(), 5u);
    EXPECT_EQ(b.bar->Head()->localPosition().x, c.head);
    for (std::size_t i = 0; i < 5; ++i) {
      eng::Object& point = b.bar->Points()[i]->object();
      // The frame carries the place in the row, and the point sits at its frame's origin. Moving a
      // frame therefore moves its point as well.
      EXPECT_EQ(point.parent()->localPosition().x, c.head + 0.5f * static_cast<float>(i + 1));
      EXPECT_EQ(point.localPosition(), (eng::Vec3{}));
      EXPECT_EQ(b.bar->Points()[i]->SR()->sortingOrder, 2);
      EXPECT_EQ(point.parent()->getComponent<eng::SpriteRenderer>()->sortingOrder, 1);
    }
    // The tail is six steps after the head, 6 * 0.5 = 3, whatever the alignment.
    EXPECT_EQ(b.bar->Tail()->localPosition().x, c.head + 3);
    EXPECT_EQ(b.bar->PointsActive(), (Flags{true, true, false, false, false}));
    EXPECT_EQ(b.shown(), (Flags{true, true, false, false, false}));
  }
}

TEST(SimUI_Bar, FilledAndEmptied) {
  Bar b;
  b.bar->Pub_Init(4, 1);
  struct Step {
    const char* what;
    std::function<void()> act;
    Flags after;
  };
  // The steps run in order on one bar, so each expected state builds on the one before. Values
  // outside the range are clamped: 9 fills all four points and -2 empties them. Showing a point
  // when full, or hiding one when empty, changes nothing.
  const Step steps[] = {
      {"value 4", [&] { b.bar->Pub_ValueChange(4); }, {true, true, true, true}},
      {"show one when full", [&] { b.bar->Pub_ShowOnePoint(); }, {true, true, true, true}},
      {"value 0", [&] { b.bar->Pub_ValueChange(0); }, {false, false, false, false}},
      {"hide one when empty", [&] { b.bar->Pub_HideOnePoint(); }, {false, false, false, false}},
      {"show one", [&] { b.bar->Pub_ShowOnePoint(); }, {true, false, false, false}},
      {"show one more", [&] { b.bar->Pub_ShowOnePoint(); }, {true, true, false, false}},
      {"hide one", [&] { b.bar->Pub_HideOnePoint(); }, {true, false, false, false}},
      {"value above the count", [&] { b.bar->Pub_ValueChange(9); }, {true, true, true, true}},
      {"value negative", [&] { b.bar->Pub_ValueChange(-2); }, {false, false, false, false}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(b.bar->PointsActive(), s.after);
    EXPECT_EQ(b.shown(), s.after);
  }
}

TEST(SimUI_Bar, ShowAndHideSequencesPlayOnlyOnAChange) {
  Bar b;
  b.bar->Pub_Init(3, 3);  // new points count as shown: nothing plays
  eng::FeedbackRecorder recorder;
  b.bar->Pub_ValueChange(3);
  EXPECT_TRUE(recorder.sequences().empty());
  // Going from 3 to 1 hides two points, so two hide sequences play. The first point keeps its
  // state and plays nothing.
  b.bar->Pub_ValueChange(1);
  EXPECT_EQ(recorder.sequences(), (std::vector<std::string>{"FBs_Hide", "FBs_Hide"}));
  recorder.clear();
  b.bar->Pub_ValueChange(2);
  EXPECT_EQ(recorder.sequences(), (std::vector<std::string>{"FBs_Show"}));
}

TEST(SimUI_Bar, SecondInitLeavesOnlyTheNewPieces) {
  Bar b;
  b.bar->Pub_Init(3, 0);
  b.bar->Pub_Init(2, 2);
  // The old pieces leave the hierarchy by the end of a frame, so the children are counted after
  // one has run. Any left over from the first initialisation would push the count above four.
  b.game.runFrame();
  eng::Object& layout = *b.bar->Head()->parent();
  EXPECT_EQ(layout.children().size(), 4u);  // head, two frames, tail
  EXPECT_EQ(b.bar->MaxPointNum(), 2);
}

TEST(SimUI_Bar, CleanRemovesPointsAndFramesButKeepsHeadAndTail) {
  Bar b;
  b.bar->Pub_Init(3, 3);
  b.bar->Pub_Clean();
  b.game.runFrame();
  EXPECT_TRUE(b.bar->Points().empty());
  // The points go along with the frames that hold them, which leaves two children under the
  // layout.
  EXPECT_EQ(b.bar->Head()->parent()->children().size(), 2u);
}

TEST(SimUI_Bar, MissingPointTemplateIsLoggedAndBarePointsStandIn) {
  Bar b(SimUI_Bar::LayoutType::Left, "Prefab/Test/NoSuchPoint");
  b.bar->Pub_Init(2, 1);
  EXPECT_TRUE(b.game.logContains("Prefab/Test/NoSuchPoint"));
  EXPECT_EQ(b.bar->Points().size(), 2u);
  // Raising the value from 1 to 2 shows that the bare points still switch on and keep their state.
  b.bar->Pub_ValueChange(2);
  EXPECT_EQ(b.shown(), (Flags{true, true}));
}

TEST(SimUI_Bar, ShakeRunsDownThePointsShakingTheirFrames) {
  Bar b;
  // The shake options are set before Pub_Init, and the recorder below also exists by then, because
  // the first point's shake plays in frame 0, before any frame is run.
  b.bar->_shake = true;
  b.bar->_shakeDelay = 0.25f;
  eng::FeedbackRecorder recorder;
  b.bar->Pub_Init(3, 3);
  // At 128 frames a second a delay of 0.25 s is 32 frames, so the third point shakes at frame 64.
  // Stopping at 80 leaves out anything due at the next step, frame 96.
  b.game.runFrames(80);  // 0.625 s
  std::vector<std::uint64_t> frames;
  for (const auto& play : recorder.plays())
    if (play.sequence == "FBs_positionShaker") frames.push_back(play.frame);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 32, 64}));  // 0.25 s apart at 1/128 s a frame
  for (const auto& p : b.bar->Points()) {
    // A point carries three feedback players, so the shaker has to be looked up by its sequence
    // name.
    auto* shaker = eng::FeedbackPlayer::find(p->object(), "FBs_positionShaker");
    EXPECT_EQ(shaker->item<eng::FeedbackPosition>()->target.get(), p->object().parent());
    // The bar writes this delay into the event feedback: 0.25 * 3 = 0.75 s, the same for all three
    // points rather than growing along the row.
    EXPECT_EQ(shaker->item<eng::FeedbackEvent>()->delay, 0.75f);  // the delay times the number of points
  }
}

}  // namespace
