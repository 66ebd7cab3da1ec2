// AnimationTimelineController: the replay pass, once per frame after the per-frame hooks.

#include "game/ui/AnimationTimelineController.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <exception>
#include <string>
#include <utility>

namespace ember {

eng::Ref<AnimationTimelineController> AnimationTimelineController::s_instance;

void AnimationTimelineController::AddAnimation(Animation animation) {
  AnimationTimelineController* controller = Instance();
  if (!controller) {
    eng::Log::error(
        "AnimationTimelineController: a display step was queued with no controller in the scene; "
        "the step is dropped (add the controller to the scene builder)");
    return;
  }
  controller->list_animationLine.push_back(std::move(animation));
  if (controller->list_animationLine.size() > kMaxWaitingSteps) controller->CatchUp();
}

void AnimationTimelineController::AddAnimation(float duration, Action OnBegin, Action OnComplete) {
  AddAnimation(Animation{std::move(OnBegin), std::move(OnComplete), duration});
}

bool AnimationTimelineController::GetIsAnimationRunning() {
  AnimationTimelineController* controller = Instance();
  return controller && controller->b_isAnimationRunning;
}

void AnimationTimelineController::onCreate() {
  if (s_instance && s_instance.get() != this) {
    eng::destroy(&object());
    return;
  }
  s_instance = this;
}

void AnimationTimelineController::onStart() {
  if (s_instance.get() != this) return;  // a second controller plays nothing
  startRoutine(IE_Main(this));
}

void AnimationTimelineController::onDestroy() {
  if (s_instance.get() == this) s_instance = nullptr;
}

eng::Routine AnimationTimelineController::IE_Main(eng::Ref<AnimationTimelineController> self) {
  while (self) {
    self->Pass();
    co_await eng::nextFrame();  // the next frame's Routines phase, after its per-frame hooks
  }
}

void AnimationTimelineController::Pass() {
  // A step counts frames (a zero-length one lasts one): the window must not slow down under it.
  if (b_isAnimationRunning || !list_animationLine.empty()) eng::App::keepFullFrameRate();
  if (b_isAnimationRunning) {
    runningTimer += static_cast<float>(eng::Time::delta());
    if (!(runningTimer > currentAnimation->Duration)) return;  // strictly greater ends a step
    b_isAnimationRunning = false;
    runningTimer = 0;  // the surplus is dropped: the next step starts from 0
  }
  if (list_animationLine.empty()) {
    _catchUpReported = false;
    return;  // the ended step stays current; its completion waits
  }
  b_isAnimationRunning = true;
  BeginNext();
}

void AnimationTimelineController::BeginNext() {
  if (currentAnimation && currentAnimation->OnComplete) {
    Action complete = std::move(currentAnimation->OnComplete);  // the step may queue or replace steps
    currentAnimation->OnComplete = nullptr;
    RunAction(complete, "completion");
  }
  currentAnimation = std::move(list_animationLine.front());
  list_animationLine.pop_front();
  if (currentAnimation->OnBegin) {
    Action begin = currentAnimation->OnBegin;  // kept on the step: its Duration stays readable
    RunAction(begin, "begin");
  }
}

void AnimationTimelineController::CatchUp() {
  if (_catchingUp) return;  // the loop below takes whatever the actions it runs queue
  _catchingUp = true;
  if (!_catchUpReported) {
    _catchUpReported = true;
    eng::Log::warning("AnimationTimelineController: more than " + std::to_string(kMaxWaitingSteps) +
                      " display steps wait; the oldest are played at once");
  }
  while (list_animationLine.size() > kMaxWaitingSteps) {
    BeginNext();
    b_isAnimationRunning = false;  // the step lasts no time: the next pass begins the one after it
    runningTimer = 0;
  }
  _catchingUp = false;
}

// A throwing action is logged and the queue goes on as if it had returned: stopping here would
// freeze every later step of the scene and with them the game.
void AnimationTimelineController::RunAction(const Action& action, std::string_view which) {
  eng::Log::guarded(action, [&] { return "display step " + std::string(which) + " on \"" + object().name() + "\""; });
}

}  // namespace ember
