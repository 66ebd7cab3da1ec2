// FeedbackAlpha: fades a Colorable component from its alpha when the item begins to
// `destination`, along one curve; red, green and blue are left alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/feedback/Colorable.h"
#include "engine/feedback/FeedbackItem.h"

#include <concepts>

namespace eng {

class FeedbackAlpha final : public FeedbackItem {
 public:
  static constexpr std::string_view kKind = "alpha";

  float destination = 0;                    // alpha 0..1; default 0 (a fade out)
  float duration = 1;                       // seconds; default 1
  Curve curve = Curve::linear(0, 0, 1, 1);  // 0 = start alpha, 1 = destination

  // The component faded; read at begin. It must be a Component that is Colorable.
  template <class T>
  requires std::derived_from<T, Component> && std::derived_from<T, Colorable>
  void setTarget(T* component) { m_target = component; }
  Colorable* target() const { return dynamic_cast<Colorable*>(m_target.get()); }  // null once gone

  std::string_view kind() const override { return kKind; }
  float length() const override { return duration; }

 protected:
  void begin(FeedbackPlayer& player) override;  // throws UsageError without a target
  void apply(float progress) override;

 private:
  Ref<Component> m_target;
  Ref<Component> m_fading;  // the target at begin
  float m_from = 1;
};

}  // namespace eng
