// BoxCollider: world box from the object's transform; membership of the collider set.

#include "engine/physics/BoxCollider.h"

#include "engine/core/Object.h"
#include "engine/physics/detail/ColliderSet.h"

#include <cmath>

namespace eng {

BoxCollider::BoxCollider(Vec2 size_, std::string_view layer) : size(size_), m_layer(CollisionLayers::index(layer)) {}

// The lookup throws before the assignment, so a failed call keeps the old layer.
void BoxCollider::setLayer(std::string_view name) { m_layer = CollisionLayers::index(name); }

Vec2 BoxCollider::worldCenter() const { return object().transformPoint(Vec3(offset)).xy(); }

Vec2 BoxCollider::worldSize() const {
  const Vec3 s = object().lossyScale();
  // A mirrored scale is made positive: size 3 at scale -2 gives 6. A negative size would swap the
  // minimum and maximum corners of the snapshot box.
  return {std::abs(size.x * s.x), std::abs(size.y * s.y)};
}

void BoxCollider::onEnable() { detail::addCollider(this); }

void BoxCollider::onDisable() { detail::removeCollider(this); }

}  // namespace eng
