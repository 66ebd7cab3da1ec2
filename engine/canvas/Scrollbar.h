// Scrollbar: a vertical bar whose value runs from 0 (handle at the bottom) to 1 (at the top), or
// the other way round with TopToBottom (which end counts as "read" is the scene's choice). Dragging the handle moves
// the value; a press on the track beside the handle moves it one handle length toward the pointer. Every change calls
// the value-changed listeners with the new value. The handle's parent rectangle is the track; the handle's anchors
// follow value and size.
#pragma once

#include "engine/canvas/Event.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>

namespace eng {

class Scrollbar final : public Component, public PointerPressHandler, public PointerDragHandler {
 public:
  static constexpr std::string_view kTypeName = "Scrollbar";

  enum class Direction : std::uint8_t { BottomToTop, TopToBottom };

  bool interactable = true;
  Event<float> onValueChanged;

  Direction direction() const { return m_direction; }
  void setDirection(Direction d);  // keeps the handle where it is: the value is mirrored, silently
  // The handle's place from the bottom, 0..1, whatever the direction.
  float fromBottom() const { return m_direction == Direction::BottomToTop ? m_value : 1 - m_value; }
  void setFromBottom(float v, bool notify = true);

  float value() const { return m_value; }
  void setValue(float v);  // held to [0, 1]; calls the listeners when it changes
  void setValueWithoutNotify(float v);
  float size() const { return m_size; }  // the handle's share of the track, [0, 1]
  void setSize(float s);
  void setHandle(RectTransform* handle);  // its parent is the track
  RectTransform* handle() const { return m_handle.get(); }

  void onPointerDown(const PointerEvent& event) override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  void placeHandle();
  RectTransform* track() const;
  bool usable() const;
  Direction m_direction = Direction::BottomToTop;
  float m_value = 1;
  float m_size = 0.2f;
  float m_grab = 0;  // track units from the handle's bottom to where it was grabbed
  Ref<RectTransform> m_handle;
};

}  // namespace eng
