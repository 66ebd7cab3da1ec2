// SpriteAnimation: the frame timer and the sprite it shows.

#include "game/ui/SpriteAnimation.h"

#include "engine/canvas/CanvasImage.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace ember {

// The lookups happen once, so a renderer or image added to the object later is not seen. With both
// present, isImage sends the sprites to the image alone.
void SpriteAnimation::onStart() {
  _image = object().getComponent<eng::CanvasImage>();
  _sr = object().getComponent<eng::SpriteRenderer>();
  isImage = bool(_image);
}

float SpriteAnimation::DeltaTime() const {
  return static_cast<float>(timescaleMode == TimeMode::Unscaled ? eng::Time::unscaledDelta() : eng::Time::delta());
}

void SpriteAnimation::onUpdate() {
  if (!active) return;
  if (sprites.empty()) {
    eng::Log::warning("SpriteAnimation on \"" + object().name() + "\": no sprites to show; the animation stays idle");
    active = false;  // said once
    return;
  }
  timer += DeltaTime();
  // Strictly more than one interval must pass: at 10 a second and steps of 0.04 s the sum reaches
  // 0.12 on the third update.
  if (!(timer > 1 / framePerSecond)) return;
  timer = 0;  // the surplus is dropped
  const auto& sprite = sprites.at(static_cast<std::size_t>(indexer));
  if (isImage) {
    if (_image) _image->sprite = sprite;
  } else if (_sr) {
    _sr->sprite = sprite;
  }
  ++indexer;
  // The wrap comes before the stop, so Indexer() reads 0 once a non-looping animation has ended.
  if (indexer >= static_cast<int>(sprites.size())) {
    indexer = 0;
    if (!loop) active = false;
  }
}

}  // namespace ember
