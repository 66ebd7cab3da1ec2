// LineRenderer: a polyline through points in the object's local space (moving, scaling and turning
// with it) or in world space, optionally closed, of a width in world units. Its colour is the
// shared material's colour times its own: change the material and every line using it changes.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

#include <string_view>
#include <vector>

namespace eng {

class LineRenderer final : public Drawable {
 public:
  static constexpr std::string_view kTypeName = "LineRenderer";

  std::vector<Vec3> points;
  bool useWorldSpace = false;  // false: points are local to the object
  bool loop = false;           // joins the last point to the first
  float width = 0.02f;         // world units (2 layout pixels under the default camera)
  Color color;                 // multiplies the material's colour; white by default
  MaterialRef material;        // shared; null draws in color alone

  Color drawnColor() const { return material ? multiply(material->color(), color) : color; }
  void emit(DrawContext& ctx) const override;
};

}  // namespace eng
