// RandCurveGenerator: random shake curves from the engine's random source.

#include "game/ui/RandCurveGenerator.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"

namespace ember {

void RandCurveGenerator::GenerateRandCurve(eng::Curve& curve) const {
  // With PointNumber 10 the keys are 0 at time 0, random values at 1 to 8, and 0 at 20, so the
  // last stretch, from 8 to 20, is much longer than the others.
  curve.addKey({0, 0, 0, 0});
  // With PointNumber 1 or 2 nothing is added here and both remaining keys are 0.
  for (std::int32_t i = 1; i <= PointNumber - 2; ++i)
    curve.addKey({static_cast<float>(i), eng::Random::range(-1.0f, 1.0f), 0, 0});
  curve.addKey({2.0f * static_cast<float>(PointNumber), 0, 0, 0});
}

void RandCurveGenerator::onStart() {
  for (eng::FeedbackPlayer* player : object().getComponents<eng::FeedbackPlayer>())
    for (eng::FeedbackPosition* position : player->itemsOfType<eng::FeedbackPosition>()) {
      position->curveX.clear();
      position->curveY.clear();
      // Separate calls draw separate values, so x and y move independently.
      GenerateRandCurve(position->curveX);
      GenerateRandCurve(position->curveY);
    }
}

}  // namespace ember
