// Object: a named scene object with a 2D transform (positions kept as Vec3, z unused by drawing),
// a parent and children in sibling order, an active flag inherited by children, and components.
// Owned by the World; keep a Ref<Object> across calls. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class World;

class Object final : public Referent {
 public:
  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }
  World& world() const { return *m_world; }

  // --- transform
  Vec3 localPosition() const { return m_localPosition; }
  void setLocalPosition(Vec3 p) { m_localPosition = p; }
  Vec3 position() const;  // world space
  void setPosition(Vec3 worldPosition);
  Vec3 localScale() const { return m_localScale; }
  void setLocalScale(Vec3 s) { m_localScale = s; }
  Vec3 lossyScale() const;                                             // product of the scales up to the root
  void setLocalRotation(float degrees) { m_localRotation = degrees; }  // degrees about z, for drawing only
  Vec3 transformPoint(Vec3 local) const;                               // local space of this object -> world
  Vec3 inverseTransformPoint(Vec3 world) const;                        // world -> local space of this object

  // --- hierarchy
  Object* parent() const { return m_parent; }
  // Keeps the world position unless keepWorldPosition is false. Throws UsageError on a cycle.
  void setParent(Object* parent, bool keepWorldPosition = true);
  // Children in sibling order; valid until the hierarchy changes.
  const std::vector<Object*>& children() const { return m_children; }
  Object* child(std::size_t index) const { return m_children.at(index); }
  void setSiblingIndex(int index);
  Object* findChild(std::string_view name) const;  // direct children only

  // --- activation
  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }  // cached: read by every phase walk
  void setActive(bool active);
  bool pendingDestroy() const { return m_pendingDestroy; }

  // --- components
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;  // first of that type, live or not yet destroyed
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;  // self first, then depth-first
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  Object(World& world, std::string name);  // use World::createObject
  ~Object() override;

 private:
  friend class World;
  void attachComponent(std::unique_ptr<Component> c, std::string_view typeName);
  void collectSubtree(std::vector<Object*>& out, bool includeInactive);
  void refreshActiveInHierarchy();  // after activeSelf or the parent changed

  World* m_world;
  std::string m_name;
  Vec3 m_localPosition{};
  Vec3 m_localScale = Vec3::one();
  float m_localRotation = 0;
  Object* m_parent = nullptr;
  std::vector<Object*> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_pendingDestroy = false;
  bool m_keepAcrossScenes = false;
};

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "addComponent<T>: T must derive from eng::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  std::string_view typeName = "Component";
  if constexpr (requires { T::kTypeName; }) typeName = T::kTypeName;
  attachComponent(std::move(owned), typeName);
  return raw;
}

namespace detail {
// A final class is matched by its exact type, a cheaper test than searching the class tree; the
// layout asks every element for its RectTransform on every frame.
template <class T>
T* componentAs(Component* c) {
  if constexpr (std::is_final_v<T>)
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
  else
    return dynamic_cast<T*>(c);
}
}  // namespace detail

template <class T>
T* Object::getComponent() const {
  for (const auto& c : m_components)
    if (auto* t = detail::componentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : m_components)
    if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (Object* c : m_children)
    if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : getComponents<T>()) out.push_back(t);
  for (Object* c : m_children)
    for (auto* t : c->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace eng
