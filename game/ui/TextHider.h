// TextHider: hides a text (alpha 0) while its object lies beyond any of the edges switched on, and
// shows it in the palette colour of its group otherwise; used for texts that scroll out of a
// window. The colour is taken from ColorMgr when it starts. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include "game/ui/ColorComponent.h"

#include <string_view>

namespace eng {
class TextRenderer;
}

namespace ember {

class TextHider final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "TextHider";

  // Scene content; edges in world units, or local ones with isLocal.
  eng::Ref<eng::TextRenderer> Text;
  bool isLocal = false;
  bool Up = false;
  float UpEdge = 0;
  bool Down = false;
  float DownEdge = 0;
  bool Left = false;
  float LeftEdge = 0;
  bool Right = false;
  float RightEdge = 0;
  ColorComponent::EColorGroup colorGroup = ColorComponent::EColorGroup::Lightest;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  eng::Color ori{0, 0, 0, 1};
};

}  // namespace ember
