// Small display components: the frame-by-frame sprite animation, the text hider and one
// composition row of a planet card.

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestGame.h"
#include "engine/text/TextRenderer.h"

#include "game/ui/ColorMgr.h"
#include "game/ui/ContentRatio.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/TextHider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using SpriteRef = std::shared_ptr<const eng::Sprite>;

std::vector<SpriteRef> makeSprites(int n) {
  auto image = std::make_shared<eng::Image>(2, 2);
  std::vector<SpriteRef> out;
  // Each sprite is an object of its own although all share one image. The tests compare the
  // pointers, so two equal-looking sprites still count as different.
  for (int i = 0; i < n; ++i) out.push_back(std::make_shared<eng::Sprite>("s" + std::to_string(i), image));
  return out;
}

TEST(SpriteAnimation, NonLoopingShowsEachSpriteOnceThenStaysOnTheLast) {
  eng::test::Game game(eng::test::GameOptions{.step = 0.025});
  const auto sprites = makeSprites(3);
  eng::SpriteRenderer* sr = nullptr;
  ember::SpriteAnimation* anim = nullptr;
  game.build([&] {
    eng::Object* o = eng::createObject("anim");
    sr = o->addComponent<eng::SpriteRenderer>();
    anim = o->addComponent<ember::SpriteAnimation>();
    anim->sprites = sprites;
    anim->framePerSecond = 10;
    anim->loop = false;
  });
  // 0.025 s frames: the timer passes 0.1 s in the fifth frame after a reset.
  std::vector<int> shownAt;
  // The renderer starts with no sprite, so the first one counts as a change too. Four frames add
  // up to 0.1 s, which is not yet past the interval; the fifth makes 0.125 s. The timer then
  // restarts from zero: carrying the extra 0.025 s over would bring the second change in frame 9,
  // not 10.
  for (int frame = 1; frame <= 30; ++frame) {
    const SpriteRef before = sr->sprite;
    game.runFrame();
    if (sr->sprite != before) shownAt.push_back(frame);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{5, 10, 15}));
  // Fifteen more frames ran after the last change, room for three further intervals, so a wrap to
  // the first sprite would have shown up in the list.
  EXPECT_EQ(sr->sprite, sprites.back());
  EXPECT_FALSE(anim->Active());
}

TEST(SpriteAnimation, LoopingStartsAgainAndUnscaledTimeIgnoresTheScale) {
  eng::test::Game game(eng::test::GameOptions{.step = 0.025});
  const auto sprites = makeSprites(2);
  eng::SpriteRenderer* sr = nullptr;
  game.build([&] {
    eng::Object* o = eng::createObject("anim");
    sr = o->addComponent<eng::SpriteRenderer>();
    auto* anim = o->addComponent<ember::SpriteAnimation>();
    anim->sprites = sprites;
    anim->framePerSecond = 10;
    anim->timescaleMode = ember::SpriteAnimation::TimeMode::Unscaled;
  });
  eng::Time::setTimeScale(0);
  // Fifteen frames of 0.025 s hold three intervals. Scaled time would have left the renderer
  // empty, and an animation that does not loop would have stopped on sprites[1].
  game.runFrames(15);
  EXPECT_EQ(sr->sprite, sprites[0]);  // third interval: 0, 1, then 0 again
  eng::Time::setTimeScale(1);
}

TEST(SpriteAnimation, NoSpritesIsSaidOnceAndStaysIdle) {
  eng::test::Game game;
  game.build([&] {
    eng::Object* o = eng::createObject("anim");
    o->addComponent<eng::SpriteRenderer>();
    o->addComponent<ember::SpriteAnimation>()->framePerSecond = 10;
  });
  game.runFrames(40);
  // Matching lines are counted because logContains could not tell a single message from one in
  // every frame.
  int said = 0;
  for (const auto& e : game.log()) said += e.text.find("no sprites") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST(TextHider, HidesBeyondAnEdgeThatIsOnAndKeepsThePaletteAlphaOtherwise) {
  struct Case {
    const char* name;
    eng::Vec3 at;
    bool up, down, left, right;
    bool visible;
  };
  // The edges are the same in every case, 2 and -2 for y, -3 and 3 for x; only the position and
  // the switches vary. The comparison is strict: y 2 against the top edge 2 stays visible, y 2.5
  // is hidden. The first case lies beyond two edges and is visible because they are off.
  const Case cases[] = {
      {"all edges off", {50, -50, 0}, false, false, false, false, true},
      {"above the top", {0, 2.5f, 0}, true, false, false, false, false},
      {"on the top edge", {0, 2, 0}, true, false, false, false, true},
      {"below the bottom", {0, -2.5f, 0}, false, true, false, false, false},
      {"left of the left", {-3.5f, 0, 0}, false, false, true, false, false},
      {"right of the right", {3.5f, 0, 0}, false, false, false, true, false},
      {"inside all four", {0, 0, 0}, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own game, since a second ColorMgr in the same scene would remove itself
    // and leave the older colours in use.
    eng::test::Game game;
    eng::TextRenderer* text = nullptr;
    ember::ColorMgr* palette = nullptr;
    game.build([&] {
      palette = eng::createObject("palette")->addComponent<ember::ColorMgr>();
      // Index 2 is the entry for Mid. An alpha of 0.8 instead of 1 shows that a visible text takes
      // the palette's alpha and not plain full opacity.
      palette->Colors.at(2) = {0.1f, 0.2f, 0.3f, 0.8f};
      eng::Object* o = eng::createObject("label");
      o->setPosition(c.at);
      text = o->addComponent<eng::TextRenderer>();
      auto* hider = o->addComponent<ember::TextHider>();
      hider->Text = text;
      hider->colorGroup = ember::ColorComponent::EColorGroup::Mid;
      hider->Up = c.up, hider->UpEdge = 2;
      hider->Down = c.down, hider->DownEdge = -2;
      hider->Left = c.left, hider->LeftEdge = -3;
      hider->Right = c.right, hider->RightEdge = 3;
    });
    game.runFrame();
    // Hiding changes only the alpha: the text still gets the palette's hue, and the object stays
    // active.
    EXPECT_EQ(text->color, (eng::Color{0.1f, 0.2f, 0.3f, c.visible ? 0.8f : 0.0f}));
  }
}

struct RatioRow {
  eng::test::Game game;
  ember::ContentRatio* row = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  eng::TextRenderer* text = nullptr;
  eng::Object* mask = nullptr;
  // The test keeps its own list besides the one given to the row, so results can be compared by
  // pointer even after the row's list is changed.
  std::vector<SpriteRef> sprites = makeSprites(3);
  explicit RatioRow(eng::Vec3 full = {4, 0, 0}) {
    game.build([&] {
      eng::Object* o = eng::createObject("row");
      row = o->addComponent<ember::ContentRatio>();
      sr = o->addComponent<eng::SpriteRenderer>();
      text = eng::createObject("ratio", o)->addComponent<eng::TextRenderer>();
      mask = eng::createObject("mask", o);
      eng::Object* zero = eng::createObject("zero", o);
      // With the default full point the mask travels from x 1 to x 4, so its x is 1 + 3 * ratio,
      // while y goes from 1 down to 0.
      zero->setPosition({1, 1, 0});
      eng::Object* fullPoint = eng::createObject("full", o);
      fullPoint->setPosition(full);
      row->sprite123 = sprites;
      row->SR = sr;
      row->Ratio = text;
      row->Mask = mask;
      row->ZeroPoint = zero;
      row->FullPoint = fullPoint;
    });
  }
};

TEST(ContentRatio, ShowsTheCountsSpriteTheWholePercentAndTheMaskShare) {
  struct Case {
    int value;
    float ratio;
    int sprite;
    const char* text;
    float maskX;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Counts 1 to 3 pick sprites 0 to 2, and counts outside that range take the nearest end: 0 gives
  // the first, 7 the last. The percent is cut, not rounded, so 0.999 reads "99%" while the mask
  // still goes to 1 + 3 * 0.999 = 3.997. A NaN ratio counts as 0.
  const Case cases[] = {
      {1, 1.0f / 3, 0, "33%", 2},    {0, 0.5f, 0, "50%", 2.5f}, {3, 1, 2, "100%", 4},
      {7, 0.999f, 2, "99%", 3.997f}, {2, 0, 1, "0%", 1},        {2, nan, 1, "0%", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" value ") + std::to_string(c.value));
    RatioRow r;
    r.row->OnSpwan(c.value, c.ratio);
    EXPECT_EQ(r.sr->sprite, r.sprites.at(static_cast<std::size_t>(c.sprite)));
    EXPECT_EQ(r.text->text, c.text);
    EXPECT_NEAR(r.mask->position().x, c.maskX, 1e-5);
    // The comparison above already fails for a NaN in x, but y is not compared with anything, so
    // it needs this check of its own.
    EXPECT_FALSE(std::isnan(r.mask->position().y));
  }
}

TEST(ContentRatio, MaskStaysAtZeroWhenBothPointsMeet) {
  RatioRow r({1, 1, 0});
  // With no distance between the points, a direction found by dividing by the length would be NaN.
  // The ratio matters too: 0.7f is slightly below 0.7, so cutting the product taken in double
  // would print "69%".
  r.row->OnSpwan(1, 0.7f);
  EXPECT_EQ(r.mask->position(), (eng::Vec3{1, 1, 0}));
  EXPECT_EQ(r.text->text, "70%");
}

TEST(ContentRatio, NoSpritesIsSaidOnceAndTheRestStillShows) {
  RatioRow r;
  r.row->sprite123.clear();
  r.row->OnSpwan(1, 0.25f);
  // The second call uses other values, so "50%" proves that the text is still updated after the
  // missing sprites were reported, and the count below that the report is not repeated.
  r.row->OnSpwan(2, 0.5f);
  EXPECT_EQ(r.sr->sprite, nullptr);
  EXPECT_EQ(r.text->text, "50%");
  int said = 0;
  for (const auto& e : r.game.log()) said += e.text.find("no sprites") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
