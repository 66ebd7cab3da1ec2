// Module_FissionDataDisplay: the reaction panel of the reactor page: five lines (energy per split,
// container firings against the charge limit or "overheated", splits, energy gained since the
// map was built, particles on the board), the container's fill bar and its size. It hears the
// model's messages and, for most, queues a display step that redraws from a snapshot taken when
// the message was sent, so a replay shows each layer's numbers in turn. At the end of the
// planet's reaction it shows the result in the message window and raises the run statistics.
// Main thread only; talks to the model through the bus, to the window and the views directly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/framework/GameEnums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class ElementOverflow;
class EnergyChangeEvent;
class Energy_Overflow;
class Evt_ChargeLimitChange;
class Evt_EnergyContainerActiveCountChange;
class Evt_ReactionContextChange;
class HaveNoneStepRemainEvent;
class MapInitEvent;
class NextLayerEvent;
class PluginEvent;

class Module_FissionDataDisplay final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "Module_FissionDataDisplay";

  // Scene content.
  eng::Ref<Energy_Overflow> _overflow;  // its Threshold is the container's size
  eng::Ref<eng::TextRenderer> T_Dis;    // the five lines
  std::int32_t _elementNum = 0;         // read by nothing
  std::int32_t _addEnergy = 0;          // energy changes shown since the last map was built
  std::int32_t _travelNeedEnegy = 0;    // (sic) read by nothing
  std::int32_t _enterEnergy = 0;        // read by nothing
  std::int32_t _reactionLayer = 0;      // the last layer shown, counted from 0
  std::int32_t _overflowNum = 0;        // particles out of the reactor since the bar was last emptied
  eng::Ref<eng::Object> _bar;           // the fill: moved and scaled along y
  eng::Vec3 _zeroLocalPos;              // _bar's local position when empty ...
  eng::Vec3 _oneLocalPos;               // ... and when full
  eng::Ref<eng::TextRenderer> T_num;    // the container's size
  eng::Ref<eng::FeedbackPlayer> FBs_Full;
  // The model's counters as last announced; the panel shows them through snapshots.
  std::int32_t _fissionCount = 0;
  std::int32_t _activeCount = 0;
  std::int32_t _maxActiveCount = 0;
  EEnergyContainerState _energyContainerState = EEnergyContainerState::Idle;

  // Redraws the text, the bar and the size from the arguments and the live _addEnergy,
  // _overflowNum and particles on the board.
  void UpdateDisplay(std::int32_t threshold, std::int32_t activeCount, std::int32_t maxActiveCount,
                     EEnergyContainerState state, std::int32_t fissionCount);

  // Bus listeners; messages of another class are ignored.
  void OnMapInit(MapInitEvent& message);
  void OnEnergyChange(EnergyChangeEvent& message);
  void OnNextLayer(NextLayerEvent& message);
  void OnElementOverflow(ElementOverflow& message);
  void OnHaveNoneStepRemain(HaveNoneStepRemainEvent& message);
  void OnPlugin(PluginEvent& message);
  void OnEnergyContainerActiveCountChange(Evt_EnergyContainerActiveCountChange& message);
  void OnReactionContextChange(Evt_ReactionContextChange& message);
  void OnChargeLimitChange(Evt_ChargeLimitChange& message);

  // The particles the reactor's cell views show now (ShownPile, not the balls drawn): the
  // particles on the board as the replay stands.
  static std::int64_t ParticlesOnBoard();

 protected:
  void onStart() override;    // subscribes the nine listeners ...
  void onDestroy() override;  // ... and removes them
  void onUpdate() override;   // the particle line follows the cells between redraws

 private:
  struct Snapshot {
    std::int32_t threshold = 0;
    std::int32_t activeCount = 0;
    std::int32_t maxActiveCount = 0;
    EEnergyContainerState state = EEnergyContainerState::Idle;
    std::int32_t fissionCount = 0;
  };
  Snapshot _shown;  // the arguments of the last redraw
  bool _redrawn = false;
  std::int64_t _shownParticles = 0;
  Snapshot TakeSnapshot() const;
  void Redraw(const Snapshot& s) {
    UpdateDisplay(s.threshold, s.activeCount, s.maxActiveCount, s.state, s.fissionCount);
  }
  void EndOfReaction();
};

}  // namespace ember
