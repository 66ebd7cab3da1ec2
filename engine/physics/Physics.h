// Physics: the 2D overlap query. Answers come from the collider snapshot taken in the Colliders
// phase at the start of each frame, so every query of a frame sees the boxes as the frame began:
// a control still finds the cursor in the frame a finger lifts, even after the cursor has moved.
// Main thread only. Before the first frame the snapshot is empty.
#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace eng {
class BoxCollider;
}

namespace eng::Physics {

// Colliders on `layer` whose snapshot box overlaps the box at `center` with `size` (world units;
// boxes that only touch overlap). In the order they were enabled; colliders removed since the
// snapshot are left out. Throws UsageError when the layer is not defined.
// The pointers are valid until this frame's Destroy phase.
std::vector<BoxCollider*> overlapBox(Vec2 center, Vec2 size, std::string_view layer);

}  // namespace eng::Physics
