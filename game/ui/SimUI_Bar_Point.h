// SimUI_Bar_Point: one point of a SimUI_Bar, shown and hidden through its feedback sequences and
// shaken by a position feedback (its own target, or its frame when the bar shakes the frames).
// Part of the point template; the bar reaches it on the instantiated object. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <string_view>

namespace eng {
class FeedbackPlayer;
}

namespace ember {

class SimUI_Bar_Point final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Bar_Point";

  // Template content.
  eng::Ref<eng::SpriteRenderer> _sr;
  eng::Ref<eng::FeedbackPlayer> FBs_Show;
  eng::Ref<eng::FeedbackPlayer> FBs_Hide;
  eng::Ref<eng::FeedbackPlayer> FBs_positionShaker;
  bool _autoStartShaking = false;

  eng::SpriteRenderer* SR() const { return _sr.get(); }  // valid for the current call
  bool IsShow() const { return _isShow; }

  void Pub_Show();  // plays FBs_Show unless already shown
  void Pub_Hide();  // plays FBs_Hide unless already hidden
  // The shake: with shakeFather the position feedback moves the frame (the parent) instead of its
  // own target; the sequence's event feedback waits delayTriggerTime seconds first.
  void Pub_StartShake(bool shakeFather, float delayTriggerTime);

 protected:
  void onStart() override;  // starts shaking when _autoStartShaking

 private:
  bool _isShow = true;  // a new point counts as shown
};

}  // namespace ember
