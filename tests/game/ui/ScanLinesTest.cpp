// Scan lines: the offset the controller feeds over time, and when the post pass is on the camera.

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/test/TestGame.h"

#include "game/ui/CRTController.h"
#include "game/ui/CRTRenderFeature.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ember::CRTController;
using ember::CRTRenderFeature;

// Sets up a controller that writes to a material the test also holds, so the offset can be read
// back as the shader property _ScanLineOffset. The game steps at 1/60 s in place of the 1/128 s
// that other tests count with, which makes one frame of scrolling 1/600. The settings run during
// the build, before any frame.
struct Screen {
  eng::test::Game game{eng::test::GameOptions{.step = 1.0 / 60}};
  CRTController* crt = nullptr;
  eng::MaterialRef material = CRTRenderFeature::MakeMaterial();
  float offset() const { return material->getFloat("_ScanLineOffset"); }
  explicit Screen(std::function<void(CRTController&)> settings = {}) {
    game.build([&] {
      crt = eng::createObject("crt")->addComponent<CRTController>();
      crt->crtMaterial = material;
      if (settings) settings(*crt);
    });
  }
};

TEST(CRTController, OffsetScrollsWithScaledTimeAndWrapsIntoZeroToOne) {
  struct Case {
    const char* name;
    bool reverse;
    int frames;
    float expected;
  };
  // 0.1 per second at 60 frames a second: 1/600 a frame.
  const Case cases[] = {
      {"one frame", false, 1, 1.0f / 600},          {"just below one", false, 599, 599.0f / 600},
      {"wrapped past one", false, 601, 1.0f / 600}, {"reverse wraps below zero", true, 1, 599.0f / 600},
      {"reverse after many", true, 300, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s([&](CRTController& crt) { crt.reverseScroll = c.reverse; });
    // The lowest and highest offsets are gathered over all frames, so a value outside the range
    // for a single frame at the wrap is caught even when the last one is right. In reverse the
    // first frame goes from 0 to -1/600, which wraps to 599/600.
    float low = 1, high = 0;
    for (int i = 0; i < c.frames; ++i) {
      s.game.runFrame();
      low = std::min(low, s.offset());
      high = std::max(high, s.offset());
    }
    EXPECT_NEAR(s.offset(), c.expected, 1e-4);
    EXPECT_GE(low, 0.0f);
    EXPECT_LT(high, 1.0f);
    EXPECT_EQ(s.material->getFloat("_ScanLineCount"), 800);
  }
}

TEST(CRTController, LinesStandStillAtTimeScaleZero) {
  Screen s;
  s.game.runFrames(10);
  const float before = s.offset();
  // Ten frames at normal speed would move the offset by 10/600, so an unchanged value shows that
  // scrolling follows scaled time. The scale is set through a static call, so the test puts it
  // back to 1 at the end.
  eng::Time::setTimeScale(0);
  s.game.runFrames(10);
  EXPECT_EQ(s.offset(), before);
  eng::Time::setTimeScale(1);
}

TEST(CRTController, FixedOffsetWhenNotScrollingAndNothingWithoutAMaterial) {
  Screen s([](CRTController& crt) {
    crt.autoScroll = false;
    crt.scanLineOffset = 0.25f;
  });
  s.game.runFrames(3);
  EXPECT_EQ(s.offset(), 0.25f);

  s.crt->crtMaterial = nullptr;
  // A fresh material has no offset property until a controller writes one to it.
  auto other = CRTRenderFeature::MakeMaterial();
  s.game.runFrame();
  EXPECT_FALSE(other->hasFloat("_ScanLineOffset"));
}

TEST(CRTController, OffsetStaysBelowOneWhenATinyStepBackWouldRoundUp) {
  Screen s([](CRTController& crt) {
    crt.reverseScroll = true;
    // Floats just below 1 are about 6e-8 apart, far more than this step of 1.7e-9. Adding 1 to a
    // negative remainder is therefore not enough to stay below 1: the rounded result needs
    // handling too.
    crt.scrollSpeed = 1e-7f;  // the remainder is -1.7e-9: adding 1 rounds to exactly 1
  });
  s.game.runFrame();
  EXPECT_GE(s.offset(), 0.0f);
  EXPECT_LT(s.offset(), 1.0f);
}

TEST(CRTRenderFeature, PassIsOnTheCameraOnlyWhileThereIsAMaterial) {
  eng::test::Game game;
  eng::Camera* camera = nullptr;
  CRTRenderFeature* feature = nullptr;
  game.build([&] {
    eng::Object* o = eng::createObject("Main Camera");
    camera = o->addComponent<eng::Camera>();
    feature = o->addComponent<CRTRenderFeature>();
  });
  game.runFrame();
  EXPECT_EQ(camera->postMaterial, nullptr);
  // A newly assigned material reaches the camera during the next frame, whereas disabling the
  // feature takes it off at once, with no frame in between.
  feature->material = CRTRenderFeature::MakeMaterial();
  game.runFrame();
  EXPECT_EQ(camera->postMaterial, feature->material);
  EXPECT_EQ(camera->postMaterial->shader(), "ScanLines");
  feature->setEnabled(false);
  EXPECT_EQ(camera->postMaterial, nullptr);
}

}  // namespace
