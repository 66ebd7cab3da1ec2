// Component: enable state and routine ownership; the World runs the hooks.

#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

void Component::setEnabled(bool on) {
  if (m_enabled == on) return;
  m_enabled = on;
  m_object->world().onEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return m_enabled && !m_pendingDestroy && m_object->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) {
  return m_object->world().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { m_object->world().stopRoutine(handle); }

}  // namespace eng
