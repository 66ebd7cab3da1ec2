// ScrollView: a viewport onto a taller content, scrolled vertically by dragging the content, by
// the scroll wheel (the "Mouse ScrollWheel" axis; positive rolls toward the top) and by its
// vertical scrollbar, which it keeps in step. The normalized position is 1 with the content's top at
// the viewport's top, 0 with its bottom at the viewport's bottom, 1 while the content fits; the
// scrollbar's value is that position, or 1 minus it for a TopToBottom scrollbar. The content stops at both
// ends (no overshoot). Content and viewport are RectTransforms; the viewport usually has a RectMask.
#pragma once

#include "engine/canvas/Event.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {

class ScrollView final : public Component, public PointerDragHandler, public PointerScrollHandler {
 public:
  static constexpr std::string_view kTypeName = "ScrollView";

  Ref<RectTransform> viewport;
  Ref<RectTransform> content;
  float scrollSensitivity = 400;  // viewport units per unit of the wheel axis (one notch reads 0.1)

  // Binds the scrollbar both ways; its value is set to the current position without a call.
  void setVerticalScrollbar(Scrollbar* bar);
  Scrollbar* verticalScrollbar() const { return m_bar.get(); }

  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);
  // Holds the content within its ends and brings the scrollbar's size and value up to date (its
  // listeners hear a change). Runs late every frame, so a content resized in the frame is caught.
  void refresh();

  void onDrag(const PointerEvent& event) override;
  void onScroll(const PointerEvent& event) override;

 protected:
  void onLateUpdate() override;
  void onDestroy() override;  // leaves the scrollbar, if it is still there

 private:
  struct Extent {
    float viewMin, viewHeight, contentMin, contentHeight;  // viewport local units, y up
  };
  bool extent(Extent& out) const;
  void moveContent(float dy);  // viewport local units
  void scrollBy(float dy);     // move, stop at the ends, tell the scrollbar
  void onBarValue(float v);

  Ref<Scrollbar> m_bar;
  ListenerId m_barListener = 0;
  bool m_syncing = false;  // the scrollbar's call-back from our own update
};

}  // namespace eng
