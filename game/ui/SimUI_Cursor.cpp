// SimUI_Cursor: touch questions, following the finger, and the end-of-touch clean-up.

#include "game/ui/SimUI_Cursor.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Pointer.h"
#include "engine/text/TextRenderer.h"

#include "game/run/RuntimeDataMgr.h"

namespace ember {

void SimUI_Cursor::onCreate() { eng::CollisionLayers::define(kCollisionLayer); }

eng::Vec3 SimUI_Cursor::TouchingPosition() const {
  if (eng::Input::touchCount() <= 0) return kParkedPosition;
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) {
    static bool said = false;  // once per process: this is asked several times a frame
    if (!said) eng::Log::error("SimUI_Cursor: no main camera to place the touch; the pointer stays parked");
    said = true;
    return kParkedPosition;
  }
  eng::Vec3 p = camera->screenToWorld(eng::Input::touch(0).position);
  p.z = 0;
  return p;
}

bool SimUI_Cursor::IsTouching() const { return eng::Input::touchCount() > 0; }
bool SimUI_Cursor::IsJustTouch() const { return _touchCountLastFrame == 0 && eng::Input::touchCount() > 0; }
bool SimUI_Cursor::IsJustNoTouch() const { return _touchCountLastFrame > 0 && eng::Input::touchCount() <= 0; }
bool SimUI_Cursor::IsTapUp() const { return !_touchOnCanvas && (IsJustNoTouch() || eng::Input::mouseButtonUp(0)); }

bool SimUI_Cursor::IsTouchButNotMove() const {
  const eng::Vec3 d = TouchingPosition() - _firstTouchPosition;
  return d.x * d.x + d.y * d.y + d.z * d.z < _touchMoveThreadshold * _touchMoveThreadshold;
}

bool SimUI_Cursor::IsTouchButMoving() const { return !IsTouchButNotMove() && eng::Input::touchCount() > 0; }

bool SimUI_Cursor::Reaches(const eng::Object& control) const {
  const SimUI_TouchLayer* top = _topLayer.get();
  return !top || top->Owns(control);
}

void SimUI_Cursor::onUpdate() {
  // The layer is taken where the pointer stood when the colliders were snapshot, the place the
  // controls' box queries see this frame, before the pointer moves on.
  _topLayer = SimUI_TouchLayer::TopAt(object().position());
  const eng::Vec3 p = TouchingPosition();
  const int touches = eng::Input::touchCount();
  // Once latched the answer is known: no canvas search for the rest of the touch.
  if (touches > 0 && !_touchOnCanvas && eng::Canvas::raycast(eng::Input::touch(0).position)) _touchOnCanvas = true;
  // A touch the canvas took leaves the pointer parked: no control enters, taps, drags or shows
  // its window under a panel, and sliding off the panel later reaches nothing either.
  object().setPosition(_touchOnCanvas ? kParkedPosition : p);
  if (RuntimeDataMgr* data = RuntimeDataMgr::Instance())
    if (data->PlayerCurrentHandPlugin && touches > 0 && !_touchOnCanvas) data->PlayerCurrentHandPlugin->setPosition(p);
  if (_touchCountLastFrame == 0 && touches > 0) _firstTouchPosition = p;
  // Mouse as touch: with no button held this pointer is parked, so the system's one shows instead.
  eng::Pointer::setVisible(touches <= 0);
}

// Runs after the controls' per-frame handlers, so a drop onto a slot or the recycle control in
// the frame the last finger leaves still finds the plugin in the hand; what is left is dropped.
void SimUI_Cursor::onLateUpdate() {
  const int touches = eng::Input::touchCount();
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (data && touches <= 0 && _touchCountLastFrame != 0) data->Android_SelectedButton = nullptr;
  _touchCountLastFrame = touches;
  if (touches <= 0) _touchOnCanvas = false;  // after the frame's IsTapUp questions
  if (!data || touches > 0) return;
  data->Android_SelectedButton = nullptr;
  if (data->PlayerCurrentHandPlugin) {
    eng::destroy(data->PlayerCurrentHandPlugin.get());
    data->PlayerCurrentHandPlugin = nullptr;
  }
}

void SimUI_Cursor::EnterButtonArea() {
  if (SR) SR->sprite = ButtonSprite;
  if (SR_outline) SR_outline->sprite = ButtonSprite_outline;
}

void SimUI_Cursor::ExitButtonArea() {
  if (SR) SR->sprite = NormalSprite;
  if (SR_outline) SR_outline->sprite = NormalSprite_outline;
}

void SimUI_Cursor::ShowNum(int num) {
  if (Kuang) Kuang->setActive(true);
  if (Text) Text->text = std::to_string(num);
}

void SimUI_Cursor::HideNum() {
  if (Kuang) Kuang->setActive(false);
  if (Text) Text->text.clear();
}

void SimUI_Cursor::ShowInfo(std::string content) {
  if (infoText) infoText->text = std::move(content);
  if (window) window->setActive(true);
}

void SimUI_Cursor::HideInfo() {
  if (window) window->setActive(false);
}

}  // namespace ember
