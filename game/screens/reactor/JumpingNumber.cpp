// JumpingNumber: the counter's reset and its per-layer step.

#include "game/screens/reactor/JumpingNumber.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <string>

namespace ember {

void JumpingNumber::onStart() {
  // Paired with the removals in onDestroy.
  EventBus::AddListener<MapInitEvent>(Listener::Of<&JumpingNumber::OnMapInit>(this));
  EventBus::AddListener<NextLayerEvent>(Listener::Of<&JumpingNumber::OnNextLayer>(this));
}

void JumpingNumber::onDestroy() {
  EventBus::RemoveListener<MapInitEvent>(Listener::Of<&JumpingNumber::OnMapInit>(this));
  EventBus::RemoveListener<NextLayerEvent>(Listener::Of<&JumpingNumber::OnNextLayer>(this));
}

void JumpingNumber::OnMapInit(MapInitEvent&) {
  if (Text) Text->text = "0";  // at once, also while older steps still wait
}

void JumpingNumber::OnNextLayer(NextLayerEvent& message) {
  // The step may run after this counter is gone, so it holds a Ref and tests it first.
  eng::Ref<JumpingNumber> self = this;
  // Copied out because the step runs later, when the message may no longer exist.
  const std::int32_t layer = message.layerCount;
  // A length of 0 adds no pause of its own, but queueing keeps the number in order with the other
  // display steps.
  AnimationTimelineController::AddAnimation(
      0,
      [self, layer] {
        if (!self) return;
        const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
        if (self->Text) {
          // With a limit of 100, layer 99 shows "99" and layer 100 shows "∞". Without runtime data
          // the plain number is shown.
          if (data && layer >= data->MAX_LAYER)
            self->Text->text = "∞";
          else
            self->Text->text = std::to_string(layer);
        }
        if (self->FBs_Jump) self->FBs_Jump->play();
      },
      nullptr);
}

}  // namespace ember
