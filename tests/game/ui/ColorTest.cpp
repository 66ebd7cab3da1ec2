// Colours: the palette lookup and what a ColorComponent changes on each kind of drawing.

#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestGame.h"
#include "engine/text/TextRenderer.h"

#include "game/ui/ColorComponent.h"
#include "game/ui/ColorMgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ember::ColorComponent;
using ember::ColorMgr;
using G = ColorComponent::EColorGroup;

// Nothing in these tests fills in the first five-group palette, so both constants have to match
// what a new ColorMgr holds for Mid and Lightest. A change to those defaults must be repeated
// here.
constexpr eng::Color kMid{0.05351838f, 0.5157232f, 0.1315735f, 1};
constexpr eng::Color kLightest{0.1391953f, 0.8679245f, 0.2332842f, 1};

struct Palette {
  eng::test::Game game;
  ColorMgr* palette = nullptr;
  // The ColorMgr is reached through its static Instance once it is in the scene, so the components
  // under test are never handed a palette.
  Palette() {
    game.build([&] { palette = eng::createObject("palette")->addComponent<ColorMgr>(); });
  }
};

TEST(ColorMgr, GroupOutsideThePaletteIsOpaqueBlack) {
  Palette p;
  EXPECT_EQ(p.palette->Pub_GetColor(G::Mid), kMid);
  // Darkest is a named group, yet it gives the same opaque black as a group out of range, so this
  // colour alone does not tell a found entry from the fallback.
  EXPECT_EQ(p.palette->Pub_GetColor(G::Darkest), (eng::Color{0, 0, 0, 1}));
  // 5 and 17 lie past the end and -1 before the beginning, where an upper bound check on a signed
  // index would let it through.
  for (int g : {5, 17, -1}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(p.palette->Pub_GetColor(static_cast<G>(g)), (eng::Color{0, 0, 0, 1}));
  }
  // The lookup has to go by the vector's present size. Two entries leave indexes 0 and 1, so Mid,
  // at index 2, is now the first one missing.
  p.palette->Colors.resize(2);  // a scene palette with fewer groups
  EXPECT_EQ(p.palette->Pub_GetColor(G::Mid), (eng::Color{0, 0, 0, 1}));
}

TEST(ColorMgr, SecondPaletteRemovesItself) {
  Palette p;
  eng::Object* second = nullptr;
  p.game.build([&] {
    second = eng::createObject("palette 2");
    second->addComponent<ColorMgr>();
  });
  // No frame runs between the build and this check, so the object is still there to ask and only
  // marked. The mark is on the whole object, not just on its extra component.
  EXPECT_TRUE(second->pendingDestroy());
  EXPECT_EQ(ColorMgr::Instance(), p.palette);
}

TEST(ColorComponent, ChangesHueAndKeepsEachDrawingsOwnAlpha) {
  Palette p;
  eng::SpriteRenderer* sprite = nullptr;
  eng::ParticleEffect* spriteParticles = nullptr;
  eng::ParticleEffect* bareParticles = nullptr;
  ColorComponent* paint = nullptr;
  p.game.build([&] {
    eng::Object* a = eng::createObject("sprite and particles");
    sprite = a->addComponent<eng::SpriteRenderer>();
    // The alphas differ on purpose: 0.5 on the sprite, 0.2 on the particles and 1 in the palette,
    // so each result shows which source it came from.
    sprite->color = {1, 1, 1, 0.5f};
    spriteParticles = a->addComponent<eng::ParticleEffect>();
    spriteParticles->startColor = {1, 0, 0, 0.2f};
    paint = a->addComponent<ColorComponent>();
    paint->colorGroup = G::Mid;

    eng::Object* b = eng::createObject("particles only");
    bareParticles = b->addComponent<eng::ParticleEffect>();
    bareParticles->startColor = {1, 0, 0, 0.2f};
    b->addComponent<ColorComponent>()->colorGroup = G::Mid;
  });
  EXPECT_EQ(sprite->color.a, 0.5f);  // nothing painted before the start hook
  // The first frame runs the start hook, which paints with the colorGroup set during the build.
  // Setting the group after adding the component is therefore early enough.
  p.game.runFrame();
  EXPECT_EQ(sprite->color, kMid.withAlpha(0.5f));
  EXPECT_EQ(spriteParticles->startColor, kMid.withAlpha(0.5f));  // the sprite's alpha
  EXPECT_EQ(bareParticles->startColor, kMid);                    // the palette's alpha

  // This is the second painting of the same sprite. Its alpha is read back from a colour already
  // painted, so 0.5 has to survive each repaint unchanged.
  paint->RefreshColor(G::Lightest);  // at once, within the call
  EXPECT_EQ(sprite->color, kLightest.withAlpha(0.5f));
}

TEST(ColorComponent, ParticleAlphaFollowsTheTextBeforeTheSprite) {
  Palette p;
  eng::ParticleEffect* particles = nullptr;
  eng::TextRenderer* text = nullptr;
  eng::CanvasImage* image = nullptr;
  p.game.build([&] {
    // Text, sprite and particles share one object, and the text's 0.25 must win over the sprite's
    // 0.5 for the particles. The image sits on a panel of its own with 0.75.
    eng::Object* a = eng::createObject("everything");
    a->addComponent<eng::SpriteRenderer>()->color = {1, 1, 1, 0.5f};
    text = a->addComponent<eng::TextRenderer>();
    text->color = {1, 1, 1, 0.25f};
    particles = a->addComponent<eng::ParticleEffect>();
    a->addComponent<ColorComponent>()->colorGroup = G::Mid;
    eng::RectTransform* panel = eng::RectTransform::create("panel", nullptr);
    image = panel->object().addComponent<eng::CanvasImage>();
    image->color = {1, 1, 1, 0.75f};
    panel->object().addComponent<ColorComponent>()->colorGroup = G::Mid;
  });
  p.game.runFrame();
  EXPECT_EQ(text->color, kMid.withAlpha(0.25f));
  EXPECT_EQ(particles->startColor, kMid.withAlpha(0.25f));
  EXPECT_EQ(image->color, kMid.withAlpha(0.75f));
}

TEST(ColorComponent, RecolouringALineRecoloursEveryLineSharingItsMaterial) {
  Palette p;
  // Both lines hold this same Material through the shared pointer. The colour lives in the
  // material and not in the renderer, so painting one line shows on the other.
  auto material = std::make_shared<eng::Material>("Unlit", eng::Color{1, 1, 1, 0.25f});
  eng::LineRenderer* other = nullptr;
  ColorComponent* paint = nullptr;
  p.game.build([&] {
    eng::Object* a = eng::createObject("line a");
    a->addComponent<eng::LineRenderer>()->material = material;
    paint = a->addComponent<ColorComponent>();
    eng::Object* b = eng::createObject("line b");
    other = b->addComponent<eng::LineRenderer>();
    other->material = material;
  });
  // The start hook has already painted the material once, with the component's default group. The
  // 0.25 checked below has therefore passed through two paintings.
  p.game.runFrame();
  paint->RefreshColor(G::Mid);
  EXPECT_EQ(other->drawnColor(), kMid.withAlpha(0.25f));
}

TEST(ColorComponent, WithoutAPaletteLeavesColoursAndSaysSo) {
  eng::test::Game game;
  eng::SpriteRenderer* sprite = nullptr;
  game.build([&] {
    eng::Object* a = eng::createObject("sprite");
    sprite = a->addComponent<eng::SpriteRenderer>();
    a->addComponent<ColorComponent>();
  });
  game.runFrame();
  // The sprite's colour was never set, so it must still equal a default one. The opaque black that
  // a palette returns for an unknown group must not appear here.
  EXPECT_EQ(sprite->color, (eng::Color{}));
  EXPECT_TRUE(game.logContains("no ColorMgr"));
}

}  // namespace
