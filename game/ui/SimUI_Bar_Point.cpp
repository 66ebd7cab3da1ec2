// SimUI_Bar_Point: show, hide and shake through the point's feedback sequences.

#include "game/ui/SimUI_Bar_Point.h"

#include "engine/core/Object.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"

namespace ember {

void SimUI_Bar_Point::onStart() {
  // Plays the sequence with the target and delay it already has, without going through
  // Pub_StartShake.
  if (_autoStartShaking && FBs_positionShaker) FBs_positionShaker->play();
}

void SimUI_Bar_Point::Pub_Show() {
  if (_isShow) return;
  if (FBs_Show) FBs_Show->play();
  // Set even when there is no sequence to play, so IsShow follows the last request and the bar's
  // flags still take effect.
  _isShow = true;
}

void SimUI_Bar_Point::Pub_Hide() {
  if (!_isShow) return;
  if (FBs_Hide) FBs_Hide->play();
  _isShow = false;
}

void SimUI_Bar_Point::Pub_StartShake(bool shakeFather, float delayTriggerTime) {
  if (!FBs_positionShaker) return;
  if (shakeFather)
    if (auto* position = FBs_positionShaker->item<eng::FeedbackPosition>()) position->target = object().parent();
  // The target and the delay are written before play() so that this run uses them. A sequence
  // lacking either feedback still plays, without that setting.
  if (auto* event = FBs_positionShaker->item<eng::FeedbackEvent>()) event->delay = delayTriggerTime;
  FBs_positionShaker->play();
}

}  // namespace ember
