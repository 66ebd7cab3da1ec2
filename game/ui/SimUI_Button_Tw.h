// SimUI_Button_Tw<T>: the typed control. T is the subclass itself (the tech-tree node, the boost
// icon); it reports enter, exit and click with the control as argument, to views that subscribe
// to one control among many. Main thread only.
#pragma once

#include "game/ui/SimUI_Button.h"

namespace ember {

template <class T>
class SimUI_Button_Tw : public SimUI_Button {
 public:
  SimEventOf<T*> onMouseEnter;
  SimEventOf<T*> onMouseExit;
  SimEventOf<T*> onMouseClick;  // raised from the first listener of onClick

  // Raises onMouseClick with this control (nullptr when the control is not a T).
  void MouseClickHandler() { onMouseClick.PlayAction(dynamic_cast<T*>(this)); }

 protected:
  void onCreate() override {
    SimUI_Button::onCreate();
    // First of onClick, also ahead of listeners a builder added before this hook ran.
    onClick.PrependListener(SimEvent::Action::Of<&SimUI_Button_Tw::MouseClickHandler>(this));
  }
  void OnCursorEnter() override {
    SimUI_Button::OnCursorEnter();  // on a tap onMouseClick is raised in here, before onMouseEnter
    onMouseEnter.PlayAction(dynamic_cast<T*>(this));
  }
  void OnCursorExit() override {
    SimUI_Button::OnCursorExit();
    onMouseExit.PlayAction(dynamic_cast<T*>(this));
  }
};

}  // namespace ember
