// Object: transform math, hierarchy edits and activation; the World does the hook calls.

#include "engine/core/Object.h"

#include "engine/core/World.h"

#include <algorithm>

namespace eng {

// Converts points between an object's local space and the world by recursing through its parents,
// and edits the tree those conversions depend on. The active flag is cached per object, so
// setParent and setActive refresh the subtree's cache after their edit. Both compare the flag
// before and after, and tell the World only when the effective state changed.
Object::Object(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {}
Object::~Object() = default;

// Multiplies axis by axis and ignores rotation, so a parent turned by 90 degrees does not swap x
// and y here.
Vec3 Object::lossyScale() const { return m_parent ? scaled(m_parent->lossyScale(), m_localScale) : m_localScale; }

Vec3 Object::position() const { return m_parent ? m_parent->transformPoint(m_localPosition) : m_localPosition; }

void Object::setPosition(Vec3 p) { m_localPosition = m_parent ? m_parent->inverseTransformPoint(p) : p; }

// Scales, rotates, translates, then hands the result to the parent. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Object::transformPoint(Vec3 local) const {
  Vec3 inParent = scaled(local, m_localScale);
  if (m_localRotation != 0) {
    const float r = m_localRotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    inParent = {inParent.x * c - inParent.y * s, inParent.x * s + inParent.y * c, inParent.z};
  }
  inParent += m_localPosition;
  return m_parent ? m_parent->transformPoint(inParent) : inParent;
}

// Runs the steps of transformPoint backwards, outermost parent first: (5, 2) from that example
// returns to (1, 0). An axis with scale 0 cannot be recovered and yields 0.
Vec3 Object::inverseTransformPoint(Vec3 world) const {
  Vec3 inParent = m_parent ? m_parent->inverseTransformPoint(world) : world;
  Vec3 p = inParent - m_localPosition;
  if (m_localRotation != 0) {
    const float r = -m_localRotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
  }
  return unscaled(p, m_localScale);
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
  if (parent == m_parent) return;
  // Starts at the new parent itself, so parenting an object to itself throws too, before anything
  // has changed.
  for (Object* p = parent; p; p = p->m_parent)
    if (p == this)
      throw UsageError("Object::setParent: \"" + m_name + "\" cannot become a child of its own descendant");
  const bool wasActive = activeInHierarchy();
  // Must be read while the old parent is still linked.
  const Vec3 worldPos = position();
  if (m_parent) std::erase(m_parent->m_children, this);
  m_parent = parent;
  if (parent) parent->m_children.push_back(this);
  refreshActiveInHierarchy();
  // Only the position is preserved; local scale and rotation stay, so the world scale may change
  // with the parent.
  if (keepWorldPosition) setPosition(worldPos);
  if (parent && parent->m_pendingDestroy) m_world->destroy(this);
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) m_world->onActiveChanged(this, nowActive);
}

void Object::setSiblingIndex(int index) {
  if (!m_parent) return;
  auto& s = m_parent->m_children;
  std::erase(s, this);
  // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
  // Negative values mean first, too large ones last.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

Object* Object::findChild(std::string_view name) const {
  for (Object* c : m_children)
    if (c->m_name == name) return c;
  return nullptr;
}

// Goes top-down because each child reads its parent's fresh flag.
void Object::refreshActiveInHierarchy() {
  m_activeInHierarchy = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
  for (Object* c : m_children) c->refreshActiveInHierarchy();
}

// Under an inactive parent only the object's own flag changes, and the World is not told.
void Object::setActive(bool active) {
  if (m_activeSelf == active) return;
  const bool wasActive = activeInHierarchy();
  m_activeSelf = active;
  refreshActiveInHierarchy();
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) m_world->onActiveChanged(this, nowActive);
}

void Object::attachComponent(std::unique_ptr<Component> c, std::string_view typeName) {
  if (m_world->phase() == Phase::Destroy && m_pendingDestroy)
    throw UsageError("addComponent on \"" + m_name + "\" while it is being destroyed; add it to another object");
  Component* raw = c.get();
  // Owner and type name are set before onComponentAdded, so the World receives a component that is
  // already attached.
  raw->m_object = this;
  raw->m_typeName = typeName;
  m_components.push_back(std::move(c));
  m_world->onComponentAdded(raw);
}

// Appends parents before their children. Without includeInactive, an object switched off itself
// drops its whole subtree.
void Object::collectSubtree(std::vector<Object*>& out, bool includeInactive) {
  if (!includeInactive && !m_activeSelf) return;
  out.push_back(this);
  for (Object* c : m_children) c->collectSubtree(out, includeInactive);
}

}  // namespace eng
