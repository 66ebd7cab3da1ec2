// SimUI_Button: the cursor test and the base enter, exit and hovering steps.

#include "game/ui/SimUI_Button.h"

#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/Physics.h"

#include "game/run/RuntimeDataMgr.h"
#include "game/ui/SimUI_Cursor.h"

namespace ember {

SimUI_Cursor* SimUI_Button::Cursor() {
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  return data ? data->Cursor.As<SimUI_Cursor>() : nullptr;
}

void SimUI_Button::Play(const eng::Ref<eng::FeedbackPlayer>& sequence) {
  if (sequence) sequence->play();
}

void SimUI_Button::onFixedUpdate() {
  if (!_isEnable) _isHovering = false;
}

// The query reads the colliders as the frame began: a control sees a new touch point only in the
// frame after the cursor stored where that touch landed, so IsTouchButNotMove is already true.
void SimUI_Button::TestCursor() {
  if (!Switch_ButtonActive || !_isEnable) {
    _isHovering = false;  // frozen: _isHoveringLastFrame stays, and no exit is called
    return;
  }
  static const int kLayerDefined = eng::CollisionLayers::define(SimUI_Cursor::kCollisionLayer);  // once
  (void)kLayerDefined;
  const eng::Vec2 center = object().position().xy() + _triggerCenter;
  // Under an in-world layer only the layer's own controls find the cursor (the cursor decides).
  const SimUI_Cursor* cursor = Cursor();
  const bool inside = !eng::Physics::overlapBox(center, _triggerSize, SimUI_Cursor::kCollisionLayer).empty() &&
                      (!cursor || cursor->Reaches(object()));
  _isHovering = inside;
  if (inside && _isHoveringLastFrame) {
    OnCursorHovering();
    _isHoveringLastFrame = _isHovering;
  } else if (inside) {
    OnCursorEnter();
    if (_isHovering) {
      OnCursorHovering();
      _isHoveringLastFrame = _isHovering;
    } else {
      _isHoveringLastFrame = false;
    }
  } else if (_isHoveringLastFrame) {
    OnCursorExit();
    _isHoveringLastFrame = false;
  } else {
    _isHoveringLastFrame = false;
  }
}

void SimUI_Button::OnCursorEnter() {
  SimUI_Cursor* cursor = Cursor();
  if (cursor) cursor->EnterButtonArea();
  Play(FBs_OnCursorEnter);
  onCursorEnter.PlayAction();
  cursor = Cursor();  // a listener may have changed the scene
  if (cursor && cursor->IsTouchButNotMove()) {
    Play(FBs_OnCursorClick);
    onClick.PlayAction();
  }
}

void SimUI_Button::OnCursorExit() {
  if (SimUI_Cursor* cursor = Cursor()) cursor->ExitButtonArea();
  Play(FBs_OnCursorExit);
  onCursorExit.PlayAction();
}

void SimUI_Button::OnCursorHovering() { onCursorStay.PlayAction(); }

}  // namespace ember
