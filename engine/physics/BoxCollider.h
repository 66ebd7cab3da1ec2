// BoxCollider: an axis-aligned box on a named collision layer, found by Physics::overlapBox.
// The box follows its object: the offset is a point in the object's local space and the size is
// scaled by the object's lossy scale; rotation moves the offset but never turns the box.
// Queries see it from the first Colliders phase after it became active and enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"

#include <string>
#include <string_view>

namespace eng {

class BoxCollider final : public Component {
 public:
  static constexpr std::string_view kTypeName = "BoxCollider";

  BoxCollider() = default;
  // Throws UsageError when the layer is not defined (CollisionLayers::define).
  explicit BoxCollider(Vec2 size, std::string_view layer = CollisionLayers::kDefault);

  Vec2 size{1, 1};  // world units before the object's scale; default 1 x 1
  Vec2 offset{};    // the box centre in the object's local space; default 0, 0

  // Throws UsageError when the layer is not defined. Takes effect at the next Colliders phase.
  void setLayer(std::string_view name);
  const std::string& layer() const { return CollisionLayers::name(m_layer); }
  int layerIndex() const { return m_layer; }

  // The box as it is now (queries read the start-of-frame snapshot instead).
  Vec2 worldCenter() const;
  Vec2 worldSize() const;  // never negative

 protected:
  void onEnable() override;   // joins the collider set ...
  void onDisable() override;  // ... and leaves it; this frame's snapshot still holds the box

 private:
  int m_layer = 0;  // CollisionLayers index; 0 is "Default"
};

}  // namespace eng
