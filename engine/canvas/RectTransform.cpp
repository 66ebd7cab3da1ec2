// RectTransform: anchor arithmetic. The stored values are the anchors, pivot, anchored position
// and size delta; offsets and local position are derived from them and the parent's rect.

#include "engine/canvas/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// Derives each rectangle from the stored anchors, pivot, anchored position and size delta, and
// writes the pivot's place to the object as its local position. The public setters change the
// stored values and end in apply, which walks down the tree and hands each element's rect to its
// children. The canvas root differs: its size delta is its whole size, and apply leaves its local
// position alone.
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) { return {lerp(a.x, b.x, t.x), lerp(a.y, b.y, t.y)}; }
}  // namespace

RectTransform* RectTransform::create(std::string name, Object* parent) {
  Object* o = world().createObject(std::move(name), parent);
  return o->addComponent<RectTransform>();
}

Vec2 RectTransform::offsetMin() const { return m_anchoredPosition - mul(m_sizeDelta, m_pivot); }
Vec2 RectTransform::offsetMax() const { return m_anchoredPosition + mul(m_sizeDelta, Vec2{1, 1} - m_pivot); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
  apply();
}
void RectTransform::setPivot(Vec2 v) {
  m_pivot = v;
  apply();
}
void RectTransform::setAnchoredPosition(Vec2 v) {
  m_anchoredPosition = v;
  apply();
}
void RectTransform::setSizeDelta(Vec2 v) {
  m_sizeDelta = v;
  apply();
}

void RectTransform::setOffsetMin(Vec2 v) {
  // With pivot 0.5, moving the corner by 10 takes 10 off the size and shifts the pivot by 5;
  // offsetMax then changes by 5 - 5 = 0, so the opposite corner stays.
  const Vec2 d = v - offsetMin();
  m_sizeDelta -= d;
  m_anchoredPosition += mul(d, Vec2{1, 1} - m_pivot);
  apply();
}

void RectTransform::setOffsetMax(Vec2 v) {
  const Vec2 d = v - offsetMax();
  m_sizeDelta += d;
  m_anchoredPosition += mul(d, m_pivot);
  apply();
}

Rect RectTransform::parentRect() const {
  const Object* p = object().parent();
  const RectTransform* pr = p ? p->getComponent<RectTransform>() : nullptr;
  return pr ? pr->rect() : Rect{};
}

Rect RectTransform::rect() const { return m_canvasRoot ? rectIn(Rect{}) : rectIn(parentRect()); }

Rect RectTransform::rectIn(const Rect& pr) const {
  Vec2 size = m_sizeDelta;
  // The size delta comes on top of the anchors' span: anchors 0 to 1 in a parent 800 wide with a
  // delta of -20 give 780. With equal anchors it is the size itself.
  if (!m_canvasRoot) size += mul(pr.size(), m_anchorMax - m_anchorMin);
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::localPosition() const {
  if (m_canvasRoot) return object().localPosition();
  return localPositionIn(parentRect());
}

Vec3 RectTransform::localPositionIn(const Rect& pr) const {
  const Vec2 anchorLo = pr.min() + mul(pr.size(), m_anchorMin);
  const Vec2 anchorHi = pr.min() + mul(pr.size(), m_anchorMax);
  // The anchored position counts from the point that the pivot's fraction picks between the
  // anchors: for anchors 0 and 1 and pivot 0.5, the parent's centre.
  const Vec2 p = lerp2(anchorLo, anchorHi, m_pivot) + m_anchoredPosition;
  return {p.x, p.y, object().localPosition().z};
}

void RectTransform::setLocalPosition(Vec3 p) {
  const Vec3 now = localPosition();
  m_anchoredPosition += Vec2{p.x - now.x, p.y - now.y};
  // z must be on the object before apply, which reads it back from there when it places the
  // element.
  object().setLocalPosition({object().localPosition().x, object().localPosition().y, p.z});
  apply();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect pr = m_canvasRoot ? Rect{} : parentRect();
  if (axis == Axis::Horizontal)
    m_sizeDelta.x = size - pr.w * (m_anchorMax.x - m_anchorMin.x);
  else
    m_sizeDelta.y = size - pr.h * (m_anchorMax.y - m_anchorMin.y);
  apply();
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const { return object().inverseTransformPoint(Vec3(screen)).xy(); }

Rect RectTransform::screenRect() const {
  const Rect r = rect();
  const Vec2 a = object().transformPoint(Vec3(r.min())).xy();
  const Vec2 b = object().transformPoint(Vec3(r.max())).xy();
  // A negative scale can swap the transformed corners, so they are sorted again.
  return Rect::fromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void RectTransform::apply() { applyIn(m_canvasRoot ? Rect{} : parentRect()); }

// Each element's rect is worked out once and handed to its children: asking every child for its
// parent's rect would walk up to the root again for every element of the tree.
void RectTransform::applyIn(const Rect& pr) {
  if (!m_canvasRoot) object().setLocalPosition(localPositionIn(pr));
  const Rect own = rectIn(pr);
  // A child without a RectTransform ends the walk on its branch.
  for (Object* c : object().children())
    if (auto* r = c->getComponent<RectTransform>()) r->applyIn(own);
}

// Only stores the values; the children follow at the next apply.
void RectTransform::setCanvasRoot(Vec2 size) {
  m_canvasRoot = true;
  m_sizeDelta = size;
  m_pivot = {0.5f, 0.5f};
}

}  // namespace eng
