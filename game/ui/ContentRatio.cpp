// ContentRatio: sprite, percentage text and mask position of one row.

#include "game/ui/ContentRatio.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace ember {

namespace {
// The whole part of ratio * 100, cut toward zero; kept inside int so the cast is defined.
long long wholePercent(float ratio) {
  const double percent = std::trunc(static_cast<double>(ratio * 100.0f));
  constexpr double lo = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<long long>(std::clamp(percent, lo, hi));
}
}  // namespace

void ContentRatio::OnSpwan(int value, float ratio) {
  if (std::isnan(ratio)) ratio = 0;
  // Past the last sprite the pile reads as one ball times its count, when there is a place for it.
  // Compared in 64 bits, so no count overflows on the way.
  const bool pastSprites =
      !sprite123.empty() && static_cast<long long>(value) > static_cast<long long>(sprite123.size());
  if (sprite123.empty()) {
    if (!_saidNoSprites)
      eng::Log::warning("ContentRatio on \"" + object().name() + "\": no sprites for the particle counts; none shown");
    _saidNoSprites = true;
  } else if (SR) {
    const long long last = static_cast<long long>(sprite123.size()) - 1;
    const long long index = Count && pastSprites ? 0 : std::clamp(static_cast<long long>(value) - 1, 0LL, last);
    SR->sprite = sprite123.at(static_cast<std::size_t>(index));
  }
  if (Count) Count->text = pastSprites ? "×" + std::to_string(value) : std::string();
  if (Ratio) Ratio->text = std::to_string(wholePercent(ratio)) + "%";
  if (Mask && ZeroPoint && FullPoint) {
    const eng::Vec3 zero = ZeroPoint->position();
    const eng::Vec3 full = FullPoint->position();
    const float span = eng::distance(zero, full);
    Mask->setPosition(span < 0.00001f ? zero : zero + (full - zero) * ratio);
  }
}

}  // namespace ember
