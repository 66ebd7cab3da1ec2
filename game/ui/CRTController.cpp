// CRTController: the offset's wrap into [0, 1) and the feeding of the material.

#include "game/ui/CRTController.h"

#include "engine/core/Time.h"

#include <cmath>

namespace ember {

namespace {
// The remainder keeps the dividend's sign, so a negative one is lifted by 1; a tiny negative
// remainder would round to exactly 1, and a NaN from a bad speed is not an offset at all.
float wrap01(float v) {
  float r = std::fmod(v, 1.0f);
  if (r < 0) r += 1;
  if (!(r >= 0 && r < 1)) r = 0;
  return r;
}
}  // namespace

void CRTController::onUpdate() {
  if (!crtMaterial) return;
  crtMaterial->setFloat(ScanLineCount, scanLineCount);
  if (autoScroll) {
    float d = static_cast<float>(eng::Time::delta()) * scrollSpeed;
    if (reverseScroll) d = -d;
    currentOffset = wrap01(currentOffset + d);
    crtMaterial->setFloat(ScanLineOffset, currentOffset);
  } else {
    crtMaterial->setFloat(ScanLineOffset, wrap01(scanLineOffset));
  }
}

}  // namespace ember
