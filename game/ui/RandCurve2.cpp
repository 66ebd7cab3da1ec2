// RandCurve2: random choice of a curve per axis.

#include "game/ui/RandCurve2.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"

namespace ember {

void RandCurve2::onStart() {
  // Start from an empty list, so it ends up holding just the feedbacks found here, whatever the
  // scene content put in it.
  FeedbackPositions.clear();
  for (eng::FeedbackPlayer* player : object().getComponents<eng::FeedbackPlayer>())
    for (eng::FeedbackPosition* position : player->itemsOfType<eng::FeedbackPosition>())
      FeedbackPositions.emplace_back(position);
  // Leaving here means that no index is drawn for an empty list. The warning is kept for objects
  // that do have a feedback to change.
  if (Curves.empty()) {
    if (!FeedbackPositions.empty())
      eng::Log::warning("RandCurve2 on \"" + object().name() +
                        "\": no curves to choose from; the feedbacks keep theirs");
    return;
  }
  const int n = static_cast<int>(Curves.size());
  for (const auto& position : FeedbackPositions) {
    // The two draws are independent, so both axes of a feedback may get the same curve.
    position->curveX = Curves.at(static_cast<std::size_t>(eng::Random::range(0, n)));
    position->curveY = Curves.at(static_cast<std::size_t>(eng::Random::range(0, n)));
  }
}

}  // namespace ember
