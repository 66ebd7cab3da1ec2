// SpriteAnimation: shows its sprites one after another on the sprite renderer or the canvas image
// of its own object, framePerSecond of them a second of scaled or unscaled time. The first sprite
// shows one interval after the start; a non-looping animation stops on its last sprite. With no
// sprites it says so once and stays idle. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class CanvasImage;
class SpriteRenderer;
}  // namespace eng

namespace ember {

class SpriteAnimation final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SpriteAnimation";
  enum class TimeMode { Scaled = 0, Unscaled = 1 };

  // Scene content.
  std::vector<std::shared_ptr<const eng::Sprite>> sprites;
  float framePerSecond = 0;
  bool loop = true;
  TimeMode timescaleMode = TimeMode::Scaled;

  float DeltaTime() const;  // this frame's time in the chosen mode, seconds
  int Indexer() const { return indexer; }
  bool Active() const { return active; }

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  bool isImage = false;
  eng::Ref<eng::SpriteRenderer> _sr;
  eng::Ref<eng::CanvasImage> _image;
  float timer = 0;
  int indexer = 0;
  bool active = true;
};

}  // namespace ember
