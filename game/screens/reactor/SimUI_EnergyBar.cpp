// SimUI_EnergyBar: the mask's target, the queued and delayed draws, the link records.

#include "game/screens/reactor/SimUI_EnergyBar.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <string>
#include <utility>

namespace ember {

namespace {
constexpr float kNoLength = 0.00001f;  // world units: marks closer than this give no direction
}  // namespace

void SimUI_EnergyBar::onStart() {
  // Paired with the removals in onDestroy.
  EventBus::AddListener<EnergyChangeEvent>(Listener::Of<&SimUI_EnergyBar::OnEnergyChange>(this));
  EventBus::AddListener<StartLinkEvent>(Listener::Of<&SimUI_EnergyBar::OnStartLink>(this));
  EventBus::AddListener<StartLinkCostValueChangeEvent>(Listener::Of<&SimUI_EnergyBar::OnStartLinkCost>(this));
}

void SimUI_EnergyBar::onDestroy() {
  EventBus::RemoveListener<EnergyChangeEvent>(Listener::Of<&SimUI_EnergyBar::OnEnergyChange>(this));
  EventBus::RemoveListener<StartLinkEvent>(Listener::Of<&SimUI_EnergyBar::OnStartLink>(this));
  EventBus::RemoveListener<StartLinkCostValueChangeEvent>(Listener::Of<&SimUI_EnergyBar::OnStartLinkCost>(this));
}

eng::Routine SimUI_EnergyBar::IE_DelayAct(std::function<void()> action, float delay) {
  if (delay > 0)
    co_await eng::waitSeconds(delay);
  else
    co_await eng::nextFrame();
  if (action) action();
}

eng::Vec3 SimUI_EnergyBar::TargetOf(std::int32_t finalValue, std::int32_t maxValue) const {
  const eng::Vec3 full = FullPoint ? FullPoint->position() : eng::Vec3{};
  const eng::Vec3 zero = ZeroPoint ? ZeroPoint->position() : eng::Vec3{};
  const float length = eng::distance(full, zero);
  const eng::Vec3 direction = length > kNoLength ? (full - zero) / length : eng::Vec3{};
  // A bar with no capacity shows empty rather than an infinite or undefined position.
  const float ratio = maxValue > 0 ? static_cast<float>(finalValue) / static_cast<float>(maxValue) : 0.0f;
  return zero + direction * length * ratio;
}

// The ship's energy is written without a message when the run begins: until the first change is
// heard the bar shows it as it stands, so its first change is measured from what is on screen.
void SimUI_EnergyBar::onUpdate() {
  if (_heard > 0) return;
  Player* player = Mgr::Player().As<Player>();
  const Energy* energy = player ? player->Energy() : nullptr;
  if (!energy || !energy->Model()) return;
  if (_startShown && energy->Value() == value) return;
  value = energy->Value();
  _startShown = true;
  if (Mask) Mask->setPosition(TargetOf(energy->Value(), energy->MaxValue()));
  if (num) num->text = std::to_string(value);
}

void SimUI_EnergyBar::OnEnergyChange(EnergyChangeEvent& message) {
  const eng::Vec3 target = TargetOf(message.finalValue, message.maxValue);

  const std::int32_t shown = message.finalValue;
  const std::uint64_t order = ++_heard;
  eng::Ref<SimUI_EnergyBar> self = this;
  const float delay = message.finalValue > value ? kRiseDelay : 0.0f;  // against the last change heard
  AnimationTimelineController::AddAnimation(
      0,
      [self, target, shown, order, delay] {
        if (!self) return;
        auto draw = [self, target, shown, order] {
          if (self) self->Show(target, shown, order);
        };
        self->startRoutine(IE_DelayAct(std::move(draw), delay));
      },
      nullptr);
  value = message.finalValue;
}

void SimUI_EnergyBar::Show(eng::Vec3 target, std::int32_t shownValue, std::uint64_t order) {
  if (order < _drawn) return;  // a newer change is already on the bar
  _drawn = order;
  if (Mask) Mask->setPosition(target);
  if (num) num->text = std::to_string(shownValue);
  if (FBs_OnChange) {
    if (FBs_OnChange->isPlaying()) FBs_OnChange->stop();
    FBs_OnChange->play();
  }
}

void SimUI_EnergyBar::OnStartLink(StartLinkEvent&) { valueRecord_Start = value; }

void SimUI_EnergyBar::OnStartLinkCost(StartLinkCostValueChangeEvent& message) { valueRecord_Cost = message.toValue; }

void SimUI_EnergyBar::OnNoneStep(HaveNoneStepRemainEvent&) {
  // Only the second value reaches the text; the panel of the reactor page shows this result instead.
  const std::int32_t gained = value + valueRecord_Cost - valueRecord_Start;
  AnimationTimelineController::AddAnimation(
      0,
      [gained] {
        WindowMgr* window = WindowMgr::instance();
        if (!window) return;
        window->AddContentInList("反应已完成，反应炉进入冷却\n获取电力：" + std::to_string(gained));
        window->ShowWindow();
      },
      nullptr);
}

}  // namespace ember
