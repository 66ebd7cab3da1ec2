// ColliderSet: the current world's enabled box colliders, which the Colliders phase copies into
// the snapshot that queries read. Engine-internal: BoxCollider joins and leaves it.
#pragma once

namespace eng {
class BoxCollider;
}

namespace eng::detail {

void addCollider(BoxCollider* collider);     // idempotent
void removeCollider(BoxCollider* collider);  // idempotent

}  // namespace eng::detail
