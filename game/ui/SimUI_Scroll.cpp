// SimUI_Scroll: wheel steps within the bounds, and the drag of a tapped finger.

#include "game/ui/SimUI_Scroll.h"

#include "engine/core/Input.h"

#include "game/ui/SimUI_Cursor.h"

namespace ember {

void SimUI_Scroll::onStart() { oriPos = object().position(); }

void SimUI_Scroll::OnCursorEnter() {
  SimUI_Button::OnCursorEnter();
  SimUI_Cursor* cursor = Cursor();
  if (cursor && cursor->IsTouchButNotMove() && Content) {
    _touching = true;
    _touchingOffset = Content->position() - cursor->object().position();
  }
}

void SimUI_Scroll::OnCursorExit() {
  SimUI_Button::OnCursorExit();
  _touching = false;
}

void SimUI_Scroll::OnCursorHovering() {
  onCursorStay.PlayAction();
  if (!Content) return;
  const float a = eng::Input::axis(kWheelAxis);
  const eng::Vec3 step{0, -a * SpeedRate, 0};  // a positive wheel value moves the content down
  const float y = Content->position().y + step.y;
  if ((a > 0 && y < oriPos.y) || (a < 0 && y > oriPos.y + MaxDistance)) return;  // refused, drag too
  Content->setPosition(Content->position() + step);
  if (FollowContent) FollowContent->setPosition(FollowContent->position() + step * FollowerRate);
  SimUI_Cursor* cursor = Cursor();
  if (_touching && eng::Input::touchCount() > 0 && cursor) {
    eng::Vec3 p = Content->position();
    p.y = cursor->object().position().y + _touchingOffset.y;
    Content->setPosition(p);
  }
}

}  // namespace ember
