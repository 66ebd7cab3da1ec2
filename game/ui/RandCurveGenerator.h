// RandCurveGenerator: when it starts, gives every position feedback on its own object new random
// x and y curves: 0 at the start, random values in [-1, 1] at whole-number times, and 0 again at
// twice PointNumber. The feedback maps its progress onto each curve's own key span, so the whole
// shake plays whatever the key times. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

#include <cstdint>
#include <string_view>

namespace ember {

class RandCurveGenerator final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "RandCurveGenerator";

  std::int32_t PointNumber = 10;  // scene setting: keys at 0..PointNumber-2 and 2*PointNumber
  bool JunFen = true;             // scene setting; read by nothing

  // Adds the keys to curve (tangents 0), keeping what it holds; the start hook clears first.
  void GenerateRandCurve(eng::Curve& curve) const;

 protected:
  void onStart() override;
};

}  // namespace ember
