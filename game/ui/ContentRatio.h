// ContentRatio: one composition row of a planet card: the particle count's sprite, its share as
// a whole percentage, and a mask moved from ZeroPoint toward FullPoint by the share. Filled by the
// planet card, once per element library of the level. A count past the sprites has no picture of
// its own: the row then shows one ball and the count as "×N" in Count, when the scene gives one.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace ember {

class ContentRatio final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "ContentRatio";

  // Scene content.
  std::vector<std::shared_ptr<const eng::Sprite>> sprite123;  // one per particle count, from 1
  eng::Ref<eng::SpriteRenderer> SR;
  eng::Ref<eng::Object> Mask;
  eng::Ref<eng::Object> ZeroPoint;
  eng::Ref<eng::Object> FullPoint;
  eng::Ref<eng::TextRenderer> Ratio;
  eng::Ref<eng::TextRenderer> Count;  // may be absent: the count of a pile past the sprites

  // value: the library's particle count; ratio: its share of all piles (0..1). A NaN share shows
  // as 0.
  void OnSpwan(int value, float ratio);

 private:
  bool _saidNoSprites = false;
};

}  // namespace ember
