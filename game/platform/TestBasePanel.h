// TestBasePanel: the base of the start-up panels (consent, login, exit, dialogue), a component
// on the panel's object under the screen canvas. The TestUIMgr shows and hides it by class name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ember {

class TestBasePanel : public eng::Component {
 public:
  eng::Object& PanelObject() const { return object(); }
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
};

}  // namespace ember
