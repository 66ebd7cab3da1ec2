// FeedbackColorTarget: the target handling that the colour and alpha items share: a Colorable
// component set by the builder, captured when the item begins, and read while it runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/feedback/Colorable.h"
#include "engine/feedback/FeedbackItem.h"

#include <concepts>
#include <string>

namespace eng {

class FeedbackColorTarget : public FeedbackItem {
 public:
  // The component coloured; read at begin. It must be a Component that is Colorable.
  template <class T>
  requires std::derived_from<T, Component> && std::derived_from<T, Colorable>
  void setTarget(T* component) { m_target = component; }
  Colorable* target() const { return dynamic_cast<Colorable*>(m_target.get()); }  // null once gone

 protected:
  // Captures the target for this run; throws UsageError naming the item when there is none.
  Colorable& captureTarget() {
    m_running = m_target;
    auto* c = dynamic_cast<Colorable*>(m_running.get());
    if (!c)
      throw UsageError("the " + std::string(kind()) + " feedback has no target; setTarget to a Colorable component");
    return *c;
  }
  // The target captured at begin, or null once it is gone (destroyed while running).
  Colorable* running() const { return dynamic_cast<Colorable*>(m_running.get()); }

 private:
  Ref<Component> m_target;
  Ref<Component> m_running;
};

}  // namespace eng
