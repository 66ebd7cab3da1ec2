// Layouts: where children go for each alignment and direction, what extent is stored, which
// children count, and when a layout orders itself.

#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include "game/ui/SimLayout.h"
#include "game/ui/SimLayout_Tw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::SimLayout;
using ember::SimLayout_Tw;
using Pos = std::vector<float>;

// Builds a game holding one layout under test, with the children created before the component is
// added. The settings run inside the build, straight after addComponent, so options such as
// _autoOrderOnCreate are in place by the time the layout orders itself on creation. The tests then
// call the layout or run frames, and read the result back through xs() and ys().
template <class Layout>
struct LayoutScene {
  eng::test::Game game;
  Layout* layout = nullptr;
  std::vector<eng::Object*> children;
  explicit LayoutScene(int n, const std::function<void(Layout&)>& settings = {}) {
    game.build([&] {
      eng::Object* root = eng::createObject("layout");
      // The root stands away from the origin so that child positions, which are read as local, can
      // be told apart from StartPos(), which includes the root's own place.
      root->setLocalPosition({10, 20, 0});
      for (int i = 0; i < n; ++i) children.push_back(eng::createObject("child " + std::to_string(i), root));
      layout = root->addComponent<Layout>();
      if (settings) settings(*layout);
    });
  }
  Pos xs() const {
    Pos out;
    for (auto* c : children) out.push_back(c->localPosition().x);
    return out;
  }
  Pos ys() const {
    Pos out;
    for (auto* c : children) out.push_back(c->localPosition().y);
    return out;
  }
};

TEST(SimLayout_Tw, PlacesChildrenByAlignmentAndDirection) {
  using R = SimLayout_Tw::ERelativePos;
  using L = SimLayout_Tw::ELayout;
  struct Case {
    const char* name;
    int n;
    L layout;
    R align;
    float space;
    Pos along;  // x for rows, y for columns
    // The stored extent is the child count times the space, not the distance between the outer
    // children: three children at space 2 span 4 but give a width of 6. The axis across the layout
    // stays 0.
    float width, height;
    eng::Vec3 start;
  };
  // Right alignment starts (n - 1) * space back from the root and centre alignment half of that,
  // so four children at space 1 start at -1.5. Columns run downwards, so a right-aligned one
  // starts at y 2 and ends at 0. With no children the centred start comes out as -(0 - 1) * 2 / 2
  // = 1, on the other side of the root.
  const Case cases[] = {
      {"row left", 3, L::Horizontal, R::Left, 2, {0, 2, 4}, 6, 0, {0, 0, 0}},
      {"row right", 3, L::Horizontal, R::Right, 2, {-4, -2, 0}, 6, 0, {-4, 0, 0}},
      {"row centre", 3, L::Horizontal, R::Center, 2, {-2, 0, 2}, 6, 0, {-2, 0, 0}},
      {"row of four centred", 4, L::Horizontal, R::Center, 1, {-1.5f, -0.5f, 0.5f, 1.5f}, 4, 0, {-1.5f, 0, 0}},
      {"column left", 3, L::Vertical, R::Left, 1, {0, -1, -2}, 0, 3, {0, 0, 0}},
      {"column right", 3, L::Vertical, R::Right, 1, {2, 1, 0}, 0, 3, {0, 2, 0}},
      {"column centre", 3, L::Vertical, R::Center, 1, {1, 0, -1}, 0, 3, {0, 1, 0}},
      {"no children", 0, L::Horizontal, R::Center, 2, {}, 0, 0, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutScene<SimLayout_Tw> s(c.n, [&](SimLayout_Tw& l) {
      l._layoutType = c.layout;
      l._relativePosType = c.align;
      l._space = c.space;
    });
    s.layout->Pub_OrderLayout();
    EXPECT_EQ(c.layout == L::Horizontal ? s.xs() : s.ys(), c.along);
    EXPECT_EQ(c.layout == L::Horizontal ? s.ys() : s.xs(), Pos(c.n, 0.0f));
    EXPECT_FLOAT_EQ(s.layout->Width(), c.width);
    EXPECT_FLOAT_EQ(s.layout->Height(), c.height);
    EXPECT_EQ(s.layout->StartPos(), c.start + eng::Vec3(10, 20, 0));
  }
}

TEST(SimLayout, PlacesActiveChildrenInARow) {
  using H = SimLayout::ELayoutHorizontalType;
  struct Case {
    H align;
    Pos xs;
  };
  const Case cases[] = {{H::Left, {0, 2, 4}}, {H::Right, {-4, -2, 0}}, {H::Center, {-2, 0, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    LayoutScene<SimLayout> s(3, [&](SimLayout& l) {
      l._horiType = c.align;
      l._space = 2;
    });
    s.layout->Pub_OrderLayout();
    EXPECT_EQ(s.xs(), c.xs);
  }
}

TEST(SimLayout_Tw, PlacesInactiveChildrenToo) {
  LayoutScene<SimLayout_Tw> s(3, [](SimLayout_Tw& l) { l._space = 1; });
  // The inactive child keeps its slot at 1, so the last child stays at 2 instead of closing the
  // gap.
  s.children[1]->setActive(false);
  s.layout->Pub_OrderLayout();
  EXPECT_EQ(s.xs(), (Pos{0, 1, 2}));
}

TEST(SimLayout, SkipsAnInactiveChild) {
  LayoutScene<SimLayout> s(3, [](SimLayout& l) { l._space = 1; });
  // No slot in this row is at 9, so the value shows that the skipped child was left untouched. The
  // active ones close up: the second child takes 0 and the third takes 1.
  s.children[0]->setLocalPosition({9, 9, 9});
  s.children[0]->setActive(false);
  s.layout->Pub_OrderLayout();
  EXPECT_EQ(s.xs(), (Pos{9, 0, 1}));
}

TEST(SimLayout_Tw, OrdersOnCreateWhenAsked) {
  LayoutScene<SimLayout_Tw> s(2, [](SimLayout_Tw& l) {
    l._space = 3;
    l._autoOrderOnCreate = true;
  });
  EXPECT_EQ(s.xs(), (Pos{0, 3}));
}

TEST(SimLayout_Tw, OrdersEveryFrameOrEveryFixedStepWhenAlwaysOrdering) {
  using T = SimLayout_Tw::EOrderTime;
  for (T when : {T::PerFrame, T::PerFixedStep}) {
    SCOPED_TRACE(static_cast<int>(when));
    LayoutScene<SimLayout_Tw> s(2, [&](SimLayout_Tw& l) {
      l._space = 1;
      l.Pub_SetAlwaysOrdering(true, when);
    });
    s.game.runFrames(3);  // 3/128 s: one fixed step of 0.02 s has run
    EXPECT_EQ(s.xs(), (Pos{0, 1}));
    // Pushing a child out of place shows that the ordering repeats. Six frames in total make about
    // 0.047 s, so a second fixed step, due at 0.04 s, has run by the next check.
    s.children[1]->setLocalPosition({7, 0, 0});
    s.game.runFrames(3);
    EXPECT_EQ(s.xs(), (Pos{0, 1}));
  }
}

TEST(SimLayout_Tw, NewDelayedOrderReplacesOneStillWaiting) {
  LayoutScene<SimLayout_Tw> s(2, [](SimLayout_Tw& l) { l._space = 1; });
  // Both children start at x 0, so this stays false until an ordering has moved the second one to
  // 1.
  auto ordered = [&] { return s.xs() == Pos{0, 1}; };
  s.layout->Pub_OrderLayout(3);
  s.game.runFrame();
  // This call comes after one frame, which moves the due frame from 3 to 4. The check after two
  // more frames falls exactly where the replaced order would have run.
  s.layout->Pub_OrderLayout(3);
  s.game.runFrames(2);
  EXPECT_FALSE(ordered());  // the first call would have ordered now
  s.game.runFrame();
  EXPECT_TRUE(ordered());  // three frames after the second call
  s.children[1]->setLocalPosition({7, 0, 0});
  s.game.runFrames(5);
  EXPECT_FALSE(ordered());  // and only once
}

TEST(SimLayout_Tw, ZeroDelayOrdersWithinTheCall) {
  LayoutScene<SimLayout_Tw> s(2, [](SimLayout_Tw& l) { l._space = 1; });
  s.layout->Pub_OrderLayout(0);
  EXPECT_EQ(s.xs(), (Pos{0, 1}));
}

TEST(SimLayout_Tw, CleanDestroysEveryChildAtTheEndOfTheFrame) {
  LayoutScene<SimLayout_Tw> s(3, [](SimLayout_Tw& l) { l._space = 1; });
  s.layout->Pub_Clean();
  EXPECT_EQ(s.layout->object().children().size(), 3u);  // still in the hierarchy until the frame ends
  s.game.runFrame();
  EXPECT_TRUE(s.layout->object().children().empty());
}

}  // namespace
