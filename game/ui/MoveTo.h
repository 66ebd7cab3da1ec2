// MoveTo: moves Target by playing the position feedback set up on its object or children, at once
// or as a display step. The settings are made at the call, not when a queued step begins, so
// several queued moves of one MoveTo all go to the last destination. Replaying restarts the move
// from wherever the target is now. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {
class FeedbackPlayer;
class FeedbackPosition;
}  // namespace eng

namespace ember {

class MoveTo final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "MoveTo";

  eng::Ref<eng::Object> Target;              // scene content: the object moved
  eng::Ref<eng::FeedbackPlayer> FBs_MoveTo;  // found when created
  eng::Ref<eng::FeedbackPosition> FB_Position;

  // FBPDuration above 0 replaces the feedback's duration; otherwise it keeps its own.
  void MoveToWorldImmidietly(eng::Vec3 pos, float FBPDuration);
  // As above, but played by a display step of AnimDuration seconds.
  void MoveToWorldInAnimation(eng::Vec3 pos, float FBPDuration, float AnimDuration);
  void MoveToLocal(eng::Vec3 pos, float FBPDuration, float AnimDuration);

 protected:
  void onCreate() override;  // finds the sequence and its position feedback, aims it at Target

 private:
  bool Set(eng::Vec3 pos, float FBPDuration, bool local);
  void QueuePlay(float AnimDuration);  // a display step whose begin plays the movement
};

}  // namespace ember
