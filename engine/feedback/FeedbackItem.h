// FeedbackItem: one step of a feedback sequence (FeedbackPlayer). An item begins `delay` seconds
// after the sequence reaches it and then runs for length() seconds of the player's clock; the
// player calls begin once, then apply with the progress 0..1, ending with exactly 1.
// Items live inside their player; keep a Ref to one past the current call.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {

class FeedbackPlayer;

class FeedbackItem : public Referent {
 public:
  float delay = 0;  // seconds (the player's clock) from where the sequence reaches the item; default 0

  virtual std::string_view kind() const = 0;  // "position", "event", ... for log lines
  virtual float length() const { return 0; }  // seconds it runs after its delay; 0 = instant

 protected:
  virtual void begin(FeedbackPlayer& player) {}  // start values are captured here
  virtual void apply(float progress) {}

  // The curve's value at `progress`, which maps onto the curve's own key span (first to last key
  // time), so a curve made over any time range plays whole. 0 for a curve with no keys.
  static float curveAt(const Curve& curve, float progress);

 private:
  friend class FeedbackPlayer;
};

}  // namespace eng
