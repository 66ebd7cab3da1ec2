// SegmentStrip: a row of equal segments centred on its object, along the object's x axis (first
// segment left) or y axis (first segment at the bottom), each lit where a reveal object's box
// covers its centre and unlit elsewhere. The energy bar and the container bar draw their fill
// with it: the game moves and scales the reveal object, the strip shows what it covers.
// Main thread only; not turned with its object.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"

#include <string_view>

namespace ember {

class SegmentStrip final : public eng::Drawable {
 public:
  static constexpr std::string_view kTypeName = "SegmentStrip";

  int count = 10;                  // segments
  eng::Vec2 segmentSize{0.4f, 1};  // world units, unscaled by the object
  float pitch = 0.6f;              // world units between neighbouring segment centres
  bool vertical = false;           // false: along x; true: along y
  eng::Color litColor;
  eng::Color unlitColor;
  eng::Ref<eng::Object> reveal;  // the mask; none lights nothing
  eng::Vec2 revealSize;          // the mask's box in its own local units, centred on it

  int LitCount() const;
  bool IsLit(int index) const;
  eng::Vec3 SegmentCentre(int index) const;  // world position

  void emit(eng::DrawContext& ctx) const override;
};

}  // namespace ember
