// SimUI_Button: the base of every in-world control. Each frame it asks whether the touch cursor
// lies in its world-aligned box and turns the answer into enter, hovering and exit; a control the
// cursor enters while the finger has not moved since touch-down counts as clicked (a tap fires on
// touch-down, there is no release-to-click). Switched off one by one (Pub_SetEnable) or all
// together (Switch_ButtonActive). What lies on top takes the touch: a control that the cursor does
// not reach (SimUI_Cursor::Reaches: a screen panel or another in-world layer above it) finds no
// cursor. Subclasses live in the screens; they replace the virtual steps and call the base where
// their rules say so. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include "game/ui/SimEvent.h"

#include <string_view>

namespace eng {
class FeedbackPlayer;
}

namespace ember {

class SimUI_Cursor;

class SimUI_Button : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button";
  using SimEvent = ember::SimEvent;

  // All controls on; the travel and start sequences switch them off and on. Lasts for the process.
  static inline bool Switch_ButtonActive = true;

  // Scene content; each sequence may be absent.
  eng::Ref<eng::FeedbackPlayer> FBs_OnCursorEnter;
  eng::Ref<eng::FeedbackPlayer> FBs_OnCursorExit;
  eng::Ref<eng::FeedbackPlayer> FBs_OnCursorClick;
  eng::Vec2 _triggerCenter;  // box centre: world units from the object's world position
  eng::Vec2 _triggerSize;    // box width and height in world units; not scaled or turned with the object

  SimEvent onClick;
  SimEvent onCursorEnter;
  SimEvent onCursorExit;
  SimEvent onCursorStay;  // every frame the cursor is inside

  virtual void Pub_SetEnable(bool enable) { _isEnable = enable; }
  bool IsHovering() const { return _isHovering; }

 protected:
  void onUpdate() final { TestCursor(); }
  void onFixedUpdate() override;

  // The per-frame cursor test.
  virtual void TestCursor();
  virtual void OnCursorEnter();
  virtual void OnCursorExit();
  virtual void OnCursorHovering();

  // The touch cursor of the scene, or nullptr; valid for the current call.
  static SimUI_Cursor* Cursor();
  static void Play(const eng::Ref<eng::FeedbackPlayer>& sequence);

  bool _isEnable = true;
  bool _isHovering = false;           // the cursor is inside this frame
  bool _isHoveringLastFrame = false;  // the cursor was inside at the last completed test
};

}  // namespace ember
