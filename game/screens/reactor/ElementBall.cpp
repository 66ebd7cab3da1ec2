// ElementBall: flights, the fade and red looks, and the come-in on the next page entry.

#include "game/screens/reactor/ElementBall.h"

#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/framework/EventBus.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/run/RAM.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/MoveTo.h"

namespace ember {

namespace {
constexpr float kComeInDelay = 0.01f;  // seconds; one step per ball, so a new map's balls come in one by one
}  // namespace

// A ball's sequences may sleep (switched off) while idle, so that the thousands of balls of a long
// reaction cost a frame little; playing one wakes it first.
void ElementBall::Play(const eng::Ref<eng::FeedbackPlayer>& sequence) {
  if (!sequence) return;
  sequence->setEnabled(true);
  sequence->play();
}

void ElementBall::Pub_MoveTo(GridPos indexPos, eng::Vec3 position, float duration) {
  CurrentIndexPos = indexPos;
  if (duration == -1) duration = eng::distance(object().position(), position) / Speed;
  if (!MoveTo) return;
  if (MoveTo->FBs_MoveTo) MoveTo->FBs_MoveTo->setEnabled(true);  // it may sleep, as the others
  MoveTo->MoveToWorldImmidietly(position, duration);
}

void ElementBall::Pub_Fade() { Play(FBs_Fade); }
void ElementBall::Pub_Red() { Play(FBs_Red); }
void ElementBall::Pub_InFromSky() { Play(FBs_In); }

void ElementBall::Pub_InWhenInEnginRoomOrEngineerRoom() {
  // Paired with the removal in onDestroy; the ball keeps listening wherever it flies.
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&ElementBall::OnEnterPage>(this));
  _listening = true;
}

void ElementBall::OnEnterPage(Evt_EnterPage& message) {
  if (onceLock) return;  // only the first page change after the ball was made counts
  onceLock = true;
  if (message.PageName != RAM::ENGINEROOMPAGE && message.PageName != RAM::ENGINEERROOMPAGE) return;
  Play(FBs_Hide);
  eng::Ref<ElementBall> self = this;
  AnimationTimelineController::AddAnimation(
      kComeInDelay,
      [self] {
        if (!self) return;
        Play(self->FBs_Show);
        Play(self->FBs_In);
      },
      nullptr);
}

void ElementBall::onDestroy() {
  if (_listening) EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&ElementBall::OnEnterPage>(this));
}

}  // namespace ember
