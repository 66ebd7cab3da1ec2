// SimUI_EnergyBar: the player's energy as a mask sliding from an empty mark to a full mark, with
// the energy as a number. It hears every energy change on the bus and draws it through the
// display-step queue, a rise 1.5 s after its step begins and anything else in the next frame, so
// the bar moves with a replay. A delayed draw older than the last one drawn is skipped: the bar
// always ends on the newest energy. Until it hears its first change it shows the energy the ship
// was given (which is set without a message), so a run never opens on the constructed 100.
// Main thread only; pending draws die with the component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class EnergyChangeEvent;
class HaveNoneStepRemainEvent;
class MoveTo;
class StartLinkCostValueChangeEvent;
class StartLinkEvent;

class SimUI_EnergyBar final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_EnergyBar";
  static constexpr float kRiseDelay = 1.5f;  // seconds of scaled time from a rise's step to its draw

  // Scene content.
  eng::Ref<eng::Object> Mask;       // moved to show the level
  eng::Ref<eng::Object> FullPoint;  // its world position marks a full bar
  eng::Ref<eng::Object> ZeroPoint;  // its world position marks an empty bar
  eng::Ref<ember::MoveTo> MoveTo;   // read by nothing
  eng::Ref<eng::FeedbackPlayer> FBs_OnChange;
  eng::Ref<eng::TextRenderer> num;

  std::int32_t value = 100;  // the energy of the last change heard
  std::int32_t valueRecord_Start = 0;
  std::int32_t valueRecord_Cost = 0;

  // Bus listeners; messages of another class are ignored.
  void OnEnergyChange(EnergyChangeEvent& message);
  void OnStartLink(StartLinkEvent& message);
  void OnStartLinkCost(StartLinkCostValueChangeEvent& message);
  void OnNoneStep(HaveNoneStepRemainEvent& message);  // never subscribed; kept for the result text it would show

  // Waits `delay` seconds of scaled time (0: the next frame), then runs the action when there is one.
  static eng::Routine IE_DelayAct(std::function<void()> action, float delay);

 protected:
  void onStart() override;    // subscribes the three listeners ...
  void onDestroy() override;  // ... and removes them
  void onUpdate() override;   // before the first change: the ship's energy, at once

 private:
  eng::Vec3 TargetOf(std::int32_t finalValue, std::int32_t maxValue) const;
  void Show(eng::Vec3 target, std::int32_t shownValue, std::uint64_t order);

  std::uint64_t _heard = 0;  // changes heard so far; numbers each draw
  std::uint64_t _drawn = 0;  // the number of the newest change drawn
  bool _startShown = false;  // the ship's energy is on the bar (before the first change)
};

}  // namespace ember
