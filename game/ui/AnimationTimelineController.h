// AnimationTimelineController: the one first-in-first-out queue of display steps that every screen
// shares. The model announces a whole change at once; views append steps here and the queue plays
// them frame by frame in the Routines phase, so what is shown follows the order it was computed in.
// Main thread only. One per scene: the first one created takes Instance, a later one removes itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <optional>
#include <string_view>

namespace ember {

class AnimationTimelineController final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "AnimationTimelineController";
  using Action = std::function<void()>;

  // The most steps that wait at once. A whole reaction is computed inside one tap and the views
  // queue its steps at once, so data that never calms (huge piles, a high layer limit) would grow
  // the queue without end. Past the limit the oldest waiting step is played at once: the
  // completion of the step before it, then its begin, as a pass would, but lasting no time. Every
  // action still runs, in queue order; only the earliest steps go by faster. A shipped reaction
  // stays well below it.
  static constexpr std::size_t kMaxWaitingSteps = std::size_t{1} << 18;

  // One display step: Duration in seconds of scaled time; either action may be empty.
  struct Animation {
    Action OnBegin;
    Action OnComplete;
    float Duration = 0;
  };

  // The controller in charge, or nullptr; valid for the current call.
  static AnimationTimelineController* Instance() { return s_instance.get(); }

  // Append a step to the queue of Instance and return at once; callable from anywhere on the main
  // thread, also from inside a step's own actions. With no controller the step is logged and dropped.
  static void AddAnimation(Animation animation);
  static void AddAnimation(float duration, Action OnBegin, Action OnComplete);

  bool IsAnimationRunning() const { return b_isAnimationRunning; }
  static bool GetIsAnimationRunning();

  std::size_t WaitingCount() const { return list_animationLine.size(); }

 protected:
  void onCreate() override;   // takes Instance, or destroys its own object when another holds it
  void onStart() override;    // starts IE_Main, whose first pass runs at once
  void onDestroy() override;  // gives up Instance

 private:
  static eng::Routine IE_Main(eng::Ref<AnimationTimelineController> self);
  void Pass();
  void BeginNext();  // the current step's completion, then the front step becomes current and begins
  void CatchUp();    // plays the oldest steps at once until no more than kMaxWaitingSteps wait
  void RunAction(const Action& action, std::string_view which);

  static eng::Ref<AnimationTimelineController> s_instance;

  bool b_isAnimationRunning = false;
  std::deque<Animation> list_animationLine;  // waiting steps, oldest first
  // The current step stays current after it ends, until the next one replaces it: its completion
  // runs only when that next step begins.
  std::optional<Animation> currentAnimation;
  float runningTimer = 0;         // seconds of scaled time since the current step began
  bool _catchingUp = false;       // in CatchUp: steps queued by the actions it runs wait for its loop
  bool _catchUpReported = false;  // logged once until the queue runs empty
};

}  // namespace ember
