// RectTransform: the rectangle of a screen-canvas element, placed in its parent's rectangle by
// anchors (fractions of the parent, min and max corner), offsets of its own corners from those
// anchors, and a pivot (the point its position and scale refer to). Canvas units, y up.
// It drives its object's local position (the pivot relative to the parent's pivot); scale stays
// the object's local scale. Set the position through setLocalPosition here, not on the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/text/Rect.h"

#include <string>
#include <string_view>

namespace eng {

class Object;

enum class Axis : std::uint8_t { Horizontal, Vertical };

class RectTransform final : public Component {
 public:
  static constexpr std::string_view kTypeName = "RectTransform";

  // A new object with a RectTransform under parent (null: a root, for a canvas).
  static RectTransform* create(std::string name, Object* parent);

  Vec2 pivot() const { return m_pivot; }
  Vec2 anchoredPosition() const { return m_anchoredPosition; }  // pivot from the anchors' reference point
  Vec2 offsetMin() const;                                       // bottom-left corner from the min anchor
  Vec2 offsetMax() const;                                       // top-right corner from the max anchor

  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);  // keeps the anchored position: the rectangle moves around the pivot
  void setAnchoredPosition(Vec2 v);
  void setSizeDelta(Vec2 v);
  void setOffsetMin(Vec2 v);  // moves the bottom-left corner only
  void setOffsetMax(Vec2 v);  // moves the top-right corner only
  // The pivot's place in the parent's local space (z is kept on the object).
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  // Sets the size on one axis and leaves the anchors and the pivot's place alone.
  void setSizeWithCurrentAnchors(Axis axis, float size);

  Rect rect() const;        // in own local space: the pivot at the origin
  Rect parentRect() const;  // the parent's rect() (zero at the origin when it has none)
  // Corners in screen pixels (y up); ignores rotation.
  Rect screenRect() const;
  Vec2 screenToLocal(Vec2 screen) const;
  bool containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }

  // Writes the object's local position from the anchors, for this element and every canvas element
  // below it. The setters call it; the canvas calls it each frame so a parent's resize reaches children.
  void apply();

 private:
  friend class Canvas;
  // The same, given the parent's rect (ignored for the canvas root).
  void applyIn(const Rect& parentRect);
  Rect rectIn(const Rect& parentRect) const;
  Vec3 localPositionIn(const Rect& parentRect) const;
  void setCanvasRoot(Vec2 size);  // the canvas sizes its own root directly

  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition{};
  Vec2 m_sizeDelta{100, 100};
  bool m_canvasRoot = false;
};

}  // namespace eng
