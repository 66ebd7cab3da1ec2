// SimUI_Element: the cell view's ball list, the free-spot search and its display steps.

#include "game/screens/reactor/SimUI_Element.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/framework/EventBus.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/reactor/ElementBall.h"
#include "game/screens/reactor/GridManager.h"
#include "game/ui/AnimationTimelineController.h"

#include <algorithm>
#include <utility>

namespace ember {

namespace {
constexpr int kSpotTriesNewBall = 10;      // a ball made in the cell
constexpr int kSpotTriesArrivingBall = 5;  // a ball flying in from another cell
constexpr int kActivatedPile = 4;          // a pile this big splits in the next layer
constexpr std::size_t kNormalLookBalls = 3;

ElementBall* BallOf(const eng::Ref<eng::Object>& ball) { return ball ? ball->getComponent<ElementBall>() : nullptr; }

Map* CurrentMap() {
  LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
  return levels ? levels->NowMap() : nullptr;
}
}  // namespace

void SimUI_Element::Play(const eng::Ref<eng::FeedbackPlayer>& sequence) {
  if (sequence) sequence->play();
}

void SimUI_Element::onStart() {
  // This order is the order of the views' listeners; paired with the removals in onDestroy.
  EventBus::AddListener<PlayerClickElementEvent>(Listener::Of<&SimUI_Element::OnPlayerClickElement>(this));
  EventBus::AddListener<ElementFissionEvent>(Listener::Of<&SimUI_Element::OnElementFission>(this));
  EventBus::AddListener<ElementFusionResultEvent>(Listener::Of<&SimUI_Element::OnElementFusionResult>(this));
  EventBus::AddListener<NowLayerEndEvent>(Listener::Of<&SimUI_Element::OnNowLayerEnd>(this));
  EventBus::AddListener<BeforeNowLayerEndEvent>(Listener::Of<&SimUI_Element::OnBeforeNowLayerEnd>(this));
  EventBus::AddListener<HaveNoneStepRemainEvent>(Listener::Of<&SimUI_Element::OnHaveNoneStepRemain>(this));
  EventBus::AddListener<FissionElementMoveEvent>(Listener::Of<&SimUI_Element::OnFissionElementMove>(this));
}

void SimUI_Element::onDestroy() {
  EventBus::RemoveListener<PlayerClickElementEvent>(Listener::Of<&SimUI_Element::OnPlayerClickElement>(this));
  EventBus::RemoveListener<ElementFissionEvent>(Listener::Of<&SimUI_Element::OnElementFission>(this));
  EventBus::RemoveListener<ElementFusionResultEvent>(Listener::Of<&SimUI_Element::OnElementFusionResult>(this));
  EventBus::RemoveListener<NowLayerEndEvent>(Listener::Of<&SimUI_Element::OnNowLayerEnd>(this));
  EventBus::RemoveListener<BeforeNowLayerEndEvent>(Listener::Of<&SimUI_Element::OnBeforeNowLayerEnd>(this));
  EventBus::RemoveListener<HaveNoneStepRemainEvent>(Listener::Of<&SimUI_Element::OnHaveNoneStepRemain>(this));
  EventBus::RemoveListener<FissionElementMoveEvent>(Listener::Of<&SimUI_Element::OnFissionElementMove>(this));
}

// --- the ball list

void SimUI_Element::InitElements(int count, GridPos indexPos) {
  CleanBalls();
  IndexPos = indexPos;
  for (int i = 0; i < count && Balls.size() < kMaxBalls; ++i) AddBallFromNoWhere();
  ShownPile = std::max(count, 0);
}

void SimUI_Element::AddBall(eng::Object* ball) {
  if (!ball) return;
  Balls.emplace_back(ball);
  ball->setParent(&object(), true);
  ++ShownPile;
}

void SimUI_Element::AddBallFromNoWhere() {
  ++ShownPile;  // counted even when no ball is drawn for it
  if (Balls.size() >= kMaxBalls) return;
  const eng::Vec3 spot = GetFreeSpot(kSpotTriesNewBall);
  eng::Object* ball = eng::Resources::instantiate(Template_Ball, &object());
  if (!ball) {
    eng::Log::error("SimUI_Element: no ball template \"" + Template_Ball + "\"; the cell shows one ball too few");
    return;
  }
  ball->setPosition(spot);
  Balls.emplace_back(ball);
  if (ElementBall* b = ball->getComponent<ElementBall>()) b->Pub_InWhenInEnginRoomOrEngineerRoom();
}

void SimUI_Element::CleanBalls() {
  for (const auto& ball : Balls)
    if (ElementBall* b = BallOf(ball)) b->Pub_Fade();
  Balls.clear();
  ShownPile = 0;
}

eng::Vec3 SimUI_Element::GetFreeSpot(int tries) const {
  const eng::Vec3 here = object().position();
  eng::Vec3 bestOffset{};
  float bestScore = 0;
  for (int i = 0; i < tries; ++i) {
    const eng::Vec3 offset = eng::Vec3(eng::Random::insideUnitCircle() * RAM::RANDOMRADIUS);
    float score = 0;
    for (const auto& ball : Balls)
      if (ball) score += eng::distance(here + offset, ball->position());
    if (score > bestScore) {  // strictly: with no ball every score is 0 and the centre wins
      bestScore = score;
      bestOffset = offset;
    }
  }
  const GridManager* grid = GridManager::instance();
  return (grid ? grid->GetIndexToWorldPos(IndexPos) : here) + bestOffset;
}

// --- listeners: each appends its steps when it hears the message

void SimUI_Element::OnPlayerClickElement(PlayerClickElementEvent& message) {
  if (!(message.clickIndexPos == IndexPos)) return;
  eng::Ref<SimUI_Element> self = this;
  AnimationTimelineController::Animation step;
  step.OnBegin = [self] {
    if (self) self->AddBallFromNoWhere();
  };
  AnimationTimelineController::AddAnimation(std::move(step));
}

void SimUI_Element::OnElementFission(ElementFissionEvent& message) {
  if (!(message.from == IndexPos)) return;
  eng::Ref<SimUI_Element> self = this;
  AnimationTimelineController::AddAnimation(
      0,
      [self] {
        if (self) Play(self->FBs_Fission);
      },
      nullptr);
}

void SimUI_Element::OnElementFusionResult(ElementFusionResultEvent& message) {
  eng::Ref<SimUI_Element> self = this;
  for (const FusionInfo& info : message.Infos) {
    if (!(info.IndexPos == IndexPos)) continue;
    AnimationTimelineController::AddAnimation(0, nullptr, nullptr);
    if (info.Value < kActivatedPile) continue;
    AnimationTimelineController::AddAnimation(
        0,
        [self] {
          if (!self) return;
          Play(self->FBs_Activing);
          for (const auto& ball : self->Balls)  // the balls held when the step runs
            if (ElementBall* b = BallOf(ball)) b->Pub_Red();
        },
        nullptr);
  }
}

void SimUI_Element::OnNowLayerEnd(NowLayerEndEvent&) {}
void SimUI_Element::OnBeforeNowLayerEnd(BeforeNowLayerEndEvent&) {}

void SimUI_Element::OnHaveNoneStepRemain(HaveNoneStepRemainEvent&) {
  eng::Ref<SimUI_Element> self = this;
  // The clean-up goes to the end of the queue when the pause begins, behind every view's pause.
  AnimationTimelineController::AddAnimation(
      kCleanUpPause,
      [self] {
        AnimationTimelineController::AddAnimation(
            0,
            [self] {
              if (self) self->CleanBalls();
            },
            nullptr);
      },
      nullptr);
}

void SimUI_Element::OnFissionElementMove(FissionElementMoveEvent& message) {
  if (!(message.FromIndex == IndexPos)) return;
  eng::Ref<SimUI_Element> self = this;
  const GridPos to = message.ToIndex;
  AnimationTimelineController::AddAnimation(
      0,
      [self, to] {
        if (self) self->MoveOneBall(to);
      },
      nullptr);
}

// The move step: the oldest ball flies to the target cell's view, or out of the reactor. A pile
// drawn capped has fewer balls than particles: its last particles move in the count alone.
void SimUI_Element::MoveOneBall(GridPos to) {
  while (!Balls.empty() && !Balls.front()) Balls.erase(Balls.begin());  // a ball gone with its scene
  GridManager* grid = GridManager::instance();
  const Map* map = CurrentMap();
  // The current map says whether the target is inside the reactor; once the level is left
  // (no map) the grid does. Without a view there (a grid smaller than the map) the ball leaves.
  const bool inside = map ? map->IsInElementRange(to) : true;
  SimUI_Element* target = (grid && inside) ? grid->GetElement(to) : nullptr;
  if (ShownPile > 0) --ShownPile;
  if (Balls.empty() && target) ++target->ShownPile;
  if (!Balls.empty()) {
    eng::Ref<eng::Object> ball = Balls.front();
    Balls.erase(Balls.begin());
    ElementBall* flying = BallOf(ball);
    eng::Vec3 destination;
    if (target) {
      target->AddBall(ball.get());
      destination = target->GetFreeSpot(kSpotTriesArrivingBall);  // the flying ball counts where it is now
    } else {
      destination = grid ? grid->GetIndexToWorldPos(to) : ball->position();
    }
    if (flying) {
      flying->Pub_MoveTo(to, destination, -1);
      if (!target) flying->Pub_Fade();  // it fades while it flies out
    }
  }
  if (Balls.size() <= kNormalLookBalls) Play(FBs_Normal);
}

}  // namespace ember
