// Button: a canvas element that calls its click listeners when the pointer is pressed and released
// on it (or on a child without handlers of its own). Put it on an object with a Graphic so the
// pointer can hit it. A button that is not interactable still takes the press, but calls nothing.
#pragma once

#include "engine/canvas/Event.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Component.h"

#include <string_view>

namespace eng {

class Button final : public Component, public PointerClickHandler {
 public:
  static constexpr std::string_view kTypeName = "Button";

  bool interactable = true;
  Event<> onClick;

  // What a click does; tests and keyboard shortcuts may call it directly.
  void click();
  void onPointerClick(const PointerEvent& event) override;
};

}  // namespace eng
