// MoveTo: settings of the position feedback and when it is played.

#include "game/ui/MoveTo.h"

#include "engine/core/Log.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"

#include "game/ui/AnimationTimelineController.h"

namespace ember {

// Sets up a position feedback and plays its sequence, at once or as a step of the animation
// timeline. The player and feedback found here at creation serve every later move. Each move first
// passes through Set, which writes space, duration and destination immediately; in a queued move
// only the play waits.
void MoveTo::onCreate() {
  FBs_MoveTo = object().getComponentInChildren<eng::FeedbackPlayer>();
  for (eng::FeedbackPlayer* player : object().getComponentsInChildren<eng::FeedbackPlayer>())
    if (eng::FeedbackPosition* position = player->item<eng::FeedbackPosition>()) {
      FB_Position = position;
      break;
    }
  if (FB_Position) FB_Position->target = Target;
}

bool MoveTo::Set(eng::Vec3 pos, float FBPDuration, bool local) {
  if (!FBs_MoveTo || !FB_Position) {
    eng::Log::error("MoveTo on \"" + object().name() +
                    "\": no feedback sequence with a position feedback on the object or its children; not moved");
    return false;
  }
  FB_Position->space = local ? eng::FeedbackPosition::Space::Local : eng::FeedbackPosition::Space::World;
  // Zero or less keeps the duration already there, perhaps from an earlier move.
  if (FBPDuration > 0) FB_Position->duration = FBPDuration;
  FB_Position->destination = pos;
  return true;
}

void MoveTo::MoveToWorldImmidietly(eng::Vec3 pos, float FBPDuration) {
  if (Set(pos, FBPDuration, false)) FBs_MoveTo->play();
}

void MoveTo::MoveToWorldInAnimation(eng::Vec3 pos, float FBPDuration, float AnimDuration) {
  if (Set(pos, FBPDuration, false)) QueuePlay(AnimDuration);
}

void MoveTo::MoveToLocal(eng::Vec3 pos, float FBPDuration, float AnimDuration) {
  if (Set(pos, FBPDuration, true)) QueuePlay(AnimDuration);
}

// AnimDuration is only how long the step holds the queue: at 0.2 against a feedback of 0.5, the
// next step can begin mid-move.
void MoveTo::QueuePlay(float AnimDuration) {
  // Captured as a Ref, so the step does nothing if the player is gone by its turn.
  eng::Ref<eng::FeedbackPlayer> sequence = FBs_MoveTo;
  AnimationTimelineController::AddAnimation(
      AnimDuration,
      [sequence] {
        if (sequence) sequence->play();
      },
      nullptr);
}

}  // namespace ember
