// FeedbackPosition: moves an object from where it is when the item begins to `destination`, in
// world or local space. Each axis follows its own curve: 0 is the start, 1 the destination, and
// the item's progress maps onto the curve's own key span, so a shake curve that leaves 0 and
// comes back plays whole whatever its key times. The target is read at begin.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackItem.h"

#include <cstdint>

namespace eng {

class FeedbackPosition final : public FeedbackItem {
 public:
  static constexpr std::string_view kKind = "position";
  enum class Space : std::uint8_t { World, Local };

  Ref<Object> target;                        // the object moved; may be replaced, taking effect at the next begin
  Vec3 destination{};                        // in `space`; default 0, 0, 0
  Space space = Space::World;                // default world
  float duration = 1;                        // seconds; default 1
  Curve curveX = Curve::linear(0, 0, 1, 1);  // read, edit or replace freely between plays
  Curve curveY = Curve::linear(0, 0, 1, 1);
  Curve curveZ = Curve::linear(0, 0, 1, 1);

  std::string_view kind() const override { return kKind; }
  float length() const override { return duration; }

 protected:
  void begin(FeedbackPlayer& player) override;  // throws UsageError without a target
  void apply(float progress) override;

 private:
  Ref<Object> m_moving;  // the target at begin
  Vec3 m_from{};
};

}  // namespace eng
