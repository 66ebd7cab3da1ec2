// Shared pieces of the feedback tests: a colourable probe, a per-frame probe and vector checks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/feedback/Colorable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace feedback_test {

// Stands in for a sprite: just a colour.
struct Swatch final : eng::Component, eng::Colorable {
  static constexpr std::string_view kTypeName = "Swatch";
  eng::Color value{1, 1, 1, 1};
  eng::Color color() const override { return value; }
  void setColor(eng::Color c) override { value = c; }
};

// Runs a one-shot function in its next per-frame hook.
struct Probe final : eng::Component {
  static constexpr std::string_view kTypeName = "Probe";
  std::function<void()> once;

 protected:
  void onUpdate() override {
    if (once) std::exchange(once, nullptr)();
  }
};

inline void expectNear(eng::Vec3 actual, eng::Vec3 expected, const std::string& what = {}) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace feedback_test
