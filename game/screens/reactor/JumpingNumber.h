// JumpingNumber: the reactor page's layer counter. A new map shows "0" at once; each layer of a
// replay shows its number when its display step runs ("∞" at the layer limit) and plays the jump.
// Main thread only; hears the model through the bus.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class MapInitEvent;
class NextLayerEvent;

class JumpingNumber final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "JumpingNumber";

  // Scene content.
  eng::Ref<eng::FeedbackPlayer> FBs_Jump;  // played at each new layer
  eng::Ref<eng::TextRenderer> Text;

  // Bus listeners; messages of another class are ignored.
  void OnMapInit(MapInitEvent& message);
  void OnNextLayer(NextLayerEvent& message);

 protected:
  void onStart() override;    // subscribes both listeners ...
  void onDestroy() override;  // ... and removes them
};

}  // namespace ember
