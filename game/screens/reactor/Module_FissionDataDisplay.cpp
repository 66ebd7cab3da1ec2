// Module_FissionDataDisplay: the nine listeners, their snapshots and steps, the redraw and the
// end-of-reaction result.

#include "game/screens/reactor/Module_FissionDataDisplay.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <algorithm>
#include <string>

namespace ember {

namespace {

std::int32_t FissionEnergyNow() {
  Mgr* mgr = Mgr::I();
  Player* player = mgr ? mgr->Player().As<Player>() : nullptr;
  Energy* energy = player ? player->Energy() : nullptr;
  return energy ? energy->FissionEnergy() : 0;
}

// A zero-length step whose begin runs `action` on the panel while it still exists.
template <class F>
void QueueStep(Module_FissionDataDisplay* panel, F action) {
  eng::Ref<Module_FissionDataDisplay> self = panel;
  AnimationTimelineController::AddAnimation(
      0,
      [self, action] {
        if (self) action(*self);
      },
      nullptr);
}

}  // namespace

void Module_FissionDataDisplay::onStart() {
  // This order is the order of the panel's listeners; paired with the removals in onDestroy.
  EventBus::AddListener<MapInitEvent>(Listener::Of<&Module_FissionDataDisplay::OnMapInit>(this));
  EventBus::AddListener<EnergyChangeEvent>(Listener::Of<&Module_FissionDataDisplay::OnEnergyChange>(this));
  EventBus::AddListener<NextLayerEvent>(Listener::Of<&Module_FissionDataDisplay::OnNextLayer>(this));
  EventBus::AddListener<ElementOverflow>(Listener::Of<&Module_FissionDataDisplay::OnElementOverflow>(this));
  EventBus::AddListener<HaveNoneStepRemainEvent>(Listener::Of<&Module_FissionDataDisplay::OnHaveNoneStepRemain>(this));
  EventBus::AddListener<PluginEvent>(Listener::Of<&Module_FissionDataDisplay::OnPlugin>(this));
  EventBus::AddListener<Evt_EnergyContainerActiveCountChange>(
      Listener::Of<&Module_FissionDataDisplay::OnEnergyContainerActiveCountChange>(this));
  EventBus::AddListener<Evt_ReactionContextChange>(
      Listener::Of<&Module_FissionDataDisplay::OnReactionContextChange>(this));
  EventBus::AddListener<Evt_ChargeLimitChange>(Listener::Of<&Module_FissionDataDisplay::OnChargeLimitChange>(this));
}

void Module_FissionDataDisplay::onDestroy() {
  EventBus::RemoveListener<MapInitEvent>(Listener::Of<&Module_FissionDataDisplay::OnMapInit>(this));
  EventBus::RemoveListener<EnergyChangeEvent>(Listener::Of<&Module_FissionDataDisplay::OnEnergyChange>(this));
  EventBus::RemoveListener<NextLayerEvent>(Listener::Of<&Module_FissionDataDisplay::OnNextLayer>(this));
  EventBus::RemoveListener<ElementOverflow>(Listener::Of<&Module_FissionDataDisplay::OnElementOverflow>(this));
  EventBus::RemoveListener<HaveNoneStepRemainEvent>(
      Listener::Of<&Module_FissionDataDisplay::OnHaveNoneStepRemain>(this));
  EventBus::RemoveListener<PluginEvent>(Listener::Of<&Module_FissionDataDisplay::OnPlugin>(this));
  EventBus::RemoveListener<Evt_EnergyContainerActiveCountChange>(
      Listener::Of<&Module_FissionDataDisplay::OnEnergyContainerActiveCountChange>(this));
  EventBus::RemoveListener<Evt_ReactionContextChange>(
      Listener::Of<&Module_FissionDataDisplay::OnReactionContextChange>(this));
  EventBus::RemoveListener<Evt_ChargeLimitChange>(Listener::Of<&Module_FissionDataDisplay::OnChargeLimitChange>(this));
}

std::int64_t Module_FissionDataDisplay::ParticlesOnBoard() {
  const GridManager* grid = GridManager::instance();
  if (!grid) return 0;
  std::int64_t n = 0;
  for (const auto& [cell, view] : grid->Dict_Element)
    if (view) n += view->ShownPile;
  return n;
}

// The cells' counts move in the views' own steps (flights, the clean-up), which send the panel
// nothing: the particle line follows them here, with the counters of the last redraw.
void Module_FissionDataDisplay::onUpdate() {
  if (_redrawn && ParticlesOnBoard() != _shownParticles) Redraw(_shown);
}

void Module_FissionDataDisplay::UpdateDisplay(std::int32_t threshold, std::int32_t activeCount,
                                              std::int32_t maxActiveCount, EEnergyContainerState state,
                                              std::int32_t fissionCount) {
  _shown = {threshold, activeCount, maxActiveCount, state, fissionCount};
  _redrawn = true;
  _shownParticles = ParticlesOnBoard();
  const std::string energy = std::to_string(FissionEnergyNow());
  const std::string particles = std::to_string(_shownParticles);
  if (T_Dis) {
    if (state == EEnergyContainerState::Idle)
      T_Dis->text = "单次裂变获能：" + energy + "\n插件激活次数：" + std::to_string(activeCount) + "/" +
                    std::to_string(maxActiveCount) + "\n裂变次数：" + std::to_string(fissionCount) + "\n提取能量：" +
                    std::to_string(_addEnergy) + "\n场上粒子数：" + particles;
    else if (state == EEnergyContainerState::Lock)
      T_Dis->text = "单次裂变获能：" + energy + "\n插件激活次数：过热中\n裂变次数：" + std::to_string(fissionCount) +
                    "\n提取能量：" + std::to_string(_addEnergy) + "\n场上粒子数：" + particles;
  }
  // A container of size 0 (no plugin placed) shows empty before any overflow and full after one.
  const float ratio = std::clamp(threshold != 0 ? static_cast<float>(_overflowNum) / static_cast<float>(threshold)
                                                : (_overflowNum > 0 ? 1.0f : 0.0f),
                                 0.0f, 1.0f);
  if (_bar) {
    _bar->setLocalPosition(_zeroLocalPos + (_oneLocalPos - _zeroLocalPos) * ratio);
    _bar->setLocalScale({1, ratio, 1});
  }
  if (T_num) T_num->text = std::to_string(threshold);
}

Module_FissionDataDisplay::Snapshot Module_FissionDataDisplay::TakeSnapshot() const {
  return {_overflow ? _overflow->Threshold() : 0, _activeCount, _maxActiveCount, _energyContainerState, _fissionCount};
}

// --- listeners

void Module_FissionDataDisplay::OnMapInit(MapInitEvent&) {
  // The reset is a step: it follows the steps of the messages sent while the level was entered.
  QueueStep(this, [](Module_FissionDataDisplay& panel) {
    panel._addEnergy = 0;
    panel._reactionLayer = 0;
    panel._overflowNum = 0;
    panel.Redraw(panel.TakeSnapshot());  // read when the step runs
  });
}

void Module_FissionDataDisplay::OnEnergyChange(EnergyChangeEvent& message) {
  const Snapshot s = TakeSnapshot();
  const std::int32_t change = message.changeValue;
  QueueStep(this, [s, change](Module_FissionDataDisplay& panel) {
    panel._addEnergy += change;
    panel.Redraw(s);
  });
}

void Module_FissionDataDisplay::OnNextLayer(NextLayerEvent& message) {
  const Snapshot s = TakeSnapshot();
  const std::int32_t layer = message.layerCount;
  QueueStep(this, [s, layer](Module_FissionDataDisplay& panel) {
    panel._reactionLayer = layer;
    panel.Redraw(s);
  });
}

void Module_FissionDataDisplay::OnElementOverflow(ElementOverflow&) {
  const Snapshot s = TakeSnapshot();
  QueueStep(this, [s](Module_FissionDataDisplay& panel) {
    panel._overflowNum += 1;
    panel.Redraw(s);
    // At or past the size: a size that shrank below the count still empties the bar. The bar
    // keeps showing full until the next redraw.
    if (s.threshold > 0 && panel._overflowNum >= s.threshold) {
      if (panel.FBs_Full) panel.FBs_Full->play();
      panel._overflowNum = 0;
    }
  });
}

void Module_FissionDataDisplay::OnHaveNoneStepRemain(HaveNoneStepRemainEvent&) {
  QueueStep(this, [](Module_FissionDataDisplay& panel) { panel.EndOfReaction(); });
}

void Module_FissionDataDisplay::OnPlugin(PluginEvent&) { Redraw(TakeSnapshot()); }

void Module_FissionDataDisplay::OnEnergyContainerActiveCountChange(Evt_EnergyContainerActiveCountChange& message) {
  // The reactor repeats this message every frame while no plugin is placed: a repeat changes
  // nothing shown, and a step for each would keep the shared queue from ever running dry.
  if (message.ActiveCount == _activeCount && message.MaxActiveCount == _maxActiveCount &&
      message.State == _energyContainerState)
    return;
  _activeCount = message.ActiveCount;
  _maxActiveCount = message.MaxActiveCount;
  _energyContainerState = message.State;
  const Snapshot s = TakeSnapshot();
  QueueStep(this, [s](Module_FissionDataDisplay& panel) { panel.Redraw(s); });
}

void Module_FissionDataDisplay::OnReactionContextChange(Evt_ReactionContextChange& message) {
  if (message.Context) _fissionCount = message.Context->FissionCount();
}

void Module_FissionDataDisplay::OnChargeLimitChange(Evt_ChargeLimitChange& message) {
  _maxActiveCount = message.NewChargeLimit;
}

void Module_FissionDataDisplay::EndOfReaction() {
  if (WindowMgr* window = WindowMgr::instance()) {
    window->AddContentInList("反应已完成，反应炉进入冷却\n获取电力：" + std::to_string(_addEnergy));
    window->ShowWindow();
  }
  if (RuntimeDataMgr* data = RuntimeDataMgr::Instance()) {
    data->TotalPowerGenerate += _addEnergy;
    data->TopPowerGenerateOnce = std::max(data->TopPowerGenerateOnce, _addEnergy);
    data->DeeperLayerWhenReaction = std::max(data->DeeperLayerWhenReaction, _reactionLayer);
  }
}

}  // namespace ember
