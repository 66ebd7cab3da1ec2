// FeedbackPosition: per-axis interpolation from the start position to the destination.

#include "engine/feedback/FeedbackPosition.h"

#include "engine/core/Errors.h"

namespace eng {

void FeedbackPosition::begin(FeedbackPlayer&) {
  m_moving = target;
  // The player logs this throw and still calls apply, which returns at its null check.
  if (!m_moving) throw UsageError("the position feedback has no target; set the object it moves");
  // apply reads `space` again, so it must stay unchanged during a run or m_from would be in the
  // other space.
  m_from = space == Space::World ? m_moving->position() : m_moving->localPosition();
}

void FeedbackPosition::apply(float progress) {
  Object* o = m_moving.get();
  if (!o) return;  // destroyed while moving
  // From x 2 to destination 10, a curve value of 0.5 gives 6.
  const Vec3 p{lerp(m_from.x, destination.x, curveAt(curveX, progress)),
               lerp(m_from.y, destination.y, curveAt(curveY, progress)),
               lerp(m_from.z, destination.z, curveAt(curveZ, progress))};
  if (space == Space::World)
    o->setPosition(p);
  else
    o->setLocalPosition(p);
}

}  // namespace eng
