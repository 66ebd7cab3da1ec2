// SimUI_Plugin: showing, placing, lifting and firing a slot's plugin.

#include "game/screens/pluginroom/SimUI_Plugin.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/MyLog.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Plugin.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pluginroom/EngineerRoomMgr.h"
#include "game/screens/reactor/ElementBall.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Cursor.h"

#include <algorithm>

namespace ember {

namespace {
// Runs one plugin slot of the reactor grid. A still touch on a filled slot selects it, movement
// lifts its plugin into the hand and back into the inventory, and a release over an empty slot
// places what the hand holds. The slot's picture and text follow PluginEvent, which is matched by
// IndexPos like the two element events. Those queue their visuals on the animation timeline, so
// texts and balls appear in the order of the reaction and not at the moment it is computed.
constexpr int kSpotTries = 5;  // free-spot tries for a ball joining a cell
constexpr int kMapBorder = 6;  // last index of the 7 by 7 map: a target on the border is outside the grid

// Null without a level manager or a current map; both touch handlers that use it give up in that
// case.
Map* CurrentMap() {
  LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
  return levels ? levels->NowMap() : nullptr;
}
}  // namespace

void SimUI_Plugin::onStart() {
  // Paired with the removals in onDestroy.
  EventBus::AddListener<PluginEvent>(Listener::Of<&SimUI_Plugin::PluginIn>(this));
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&SimUI_Plugin::OnEnterPage>(this));
  EventBus::AddListener<PluginElementCollectEvent>(Listener::Of<&SimUI_Plugin::OnPluginAbsobe>(this));
  EventBus::AddListener<PluginElementGiveBackEvent>(Listener::Of<&SimUI_Plugin::OnPluginActive>(this));
}

void SimUI_Plugin::onDestroy() {
  EventBus::RemoveListener<PluginEvent>(Listener::Of<&SimUI_Plugin::PluginIn>(this));
  EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&SimUI_Plugin::OnEnterPage>(this));
  EventBus::RemoveListener<PluginElementCollectEvent>(Listener::Of<&SimUI_Plugin::OnPluginAbsobe>(this));
  EventBus::RemoveListener<PluginElementGiveBackEvent>(Listener::Of<&SimUI_Plugin::OnPluginActive>(this));
}

void SimUI_Plugin::TestCursor() {
  SimUI_Button::TestCursor();
  // Runs on each cursor test and not just while hovering, so a drag that has already left the slot
  // still lifts its plugin.
  OnAndroidUpdate();
}

// --- touch: select on touch-down, lift when the touch moves, place or drop on release

void SimUI_Plugin::OnCursorEnter() {
  SimUI_Button::OnCursorEnter();
  Map* map = CurrentMap();
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  SimUI_Cursor* cursor = Cursor();
  if (!map || !data || !cursor) return;
  // The slot counts as filled by the map's word, not by PluginID, and a position without a grid
  // cell cannot be selected.
  const MapGrid* grid = map->GetGrid(IndexPos);
  // Selection needs an empty hand, no other selected control and a touch that has not moved, so a
  // finger dragged across the slots does not pick them up.
  if (!data->Android_SelectedButton && grid && grid->IsPluginFilled && !data->PlayerCurrentHandPlugin &&
      cursor->IsTouchButNotMove())
    data->Android_SelectedButton = OpaqueRef::Of<SimUI_Button>(this);
}

void SimUI_Plugin::OnAndroidUpdate() {
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  SimUI_Cursor* cursor = Cursor();
  // Just the selected slot goes on. The hand test also stops a second lift while the same drag
  // continues.
  if (!data || !cursor || data->Android_SelectedButton.As<SimUI_Button>() != this || data->PlayerCurrentHandPlugin)
    return;
  if (!cursor->IsTouchButMoving() || PluginID.empty()) return;
  // A copy, because PluginIn clears PluginID when the removal is announced, and the id is still
  // needed to return the unit to the inventory.
  const std::string id = PluginID;
  if (EngineerRoomMgr* room = EngineerRoomMgr::Instance()) room->Pub_CopyPluginToHand(id);
  PlayerHelper::RemovePlugin(IndexPos);
  // The unit goes back. A plugin held without being unlocked cannot be bought, so it is added plainly.
  Player* player = Mgr::Player().As<Player>();
  ember::Plugin* inventory = player ? player->Plugin() : nullptr;
  if (inventory && !inventory->IsUnlocked(id))
    inventory->GetPlugin(id);
  else
    PlayerHelper::PurchasePlugin(id);
}

void SimUI_Plugin::OnCursorHovering() {
  SimUI_Button::OnCursorHovering();
  SimUI_Cursor* cursor = Cursor();
  if (!PluginID.empty() && cursor)
    if (const auto copy = PluginHelper::GetPlugin(PluginID)) cursor->ShowInfo(copy->Description());
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  Map* map = CurrentMap();
  // Past this line the touch has been released over the slot with a plugin in the hand.
  if (!map || !data || !cursor || cursor->IsTouching() || !data->PlayerCurrentHandPlugin) return;
  const MapGrid* grid = map->GetGrid(IndexPos);
  // A position without a grid cell counts as not empty, so the drop is refused there.
  const bool empty = grid && !grid->IsPluginFilled;
  // Taken before the hand object is destroyed, since its name is where the id is kept.
  const std::string id = data->PlayerCurrentHandPlugin->name();
  // The hand is emptied before the outcome is known: placed or refused, the carried picture is
  // gone after the release.
  eng::destroy(data->PlayerCurrentHandPlugin.get());
  data->PlayerCurrentHandPlugin = nullptr;
  if (!empty) return;  // dropped on a filled slot: the inventory is as it was
  PluginID = id;
  // Without a unit nothing is placed and no PluginEvent comes: the slot stays empty.
  if (!PlayerHelper::SetPlugin(IndexPos, id)) {
    PluginID.clear();
    return;
  }
  MyLog::Log("插件", id, "放入插槽(", std::to_string(IndexPos.x), ", ", std::to_string(IndexPos.y), ")");
}

void SimUI_Plugin::OnCursorExit() {
  SimUI_Button::OnCursorExit();
  if (SimUI_Cursor* cursor = Cursor()) cursor->HideInfo();
}

// --- what the slot shows

void SimUI_Plugin::ShowValue(std::int32_t value, std::int32_t activeValue) {
  // For example, a value of 3 with an active value of 5 shows "3/5".
  if (CurrentEnergyText) CurrentEnergyText->text = std::to_string(value) + "/" + std::to_string(activeValue);
}

void SimUI_Plugin::PluginIn(PluginEvent& message) {
  // Each slot hears the event for all positions, so those not addressed must leave themselves
  // untouched.
  if (!(message.IndexPos == IndexPos)) return;
  if (!message.Is_Plugin) {
    Play(FBs_Plugout);
    PluginID.clear();
    // An emptied slot shows empty, not the plugin that left.
    if (PluginSR) PluginSR->setEnabled(false);
    if (CurrentEnergyText) CurrentEnergyText->text.clear();
    return;
  }
  const auto copy = PluginHelper::GetPlugin(message.PluginID);
  if (copy) ShowValue(copy->Value(), copy->ReactiveValue());
  PluginID = message.PluginID;
  if (PluginSR) {
    // Undoes the hiding done when the slot was last emptied; without it a newly placed plugin
    // would stay invisible.
    PluginSR->setEnabled(true);
    if (EngineerRoomMgr* room = EngineerRoomMgr::Instance()) PluginSR->sprite = room->SpriteOf(PluginID);
  }
  Play(FBs_Plugin);
}

void SimUI_Plugin::OnEnterPage(Evt_EnterPage& message) {
  // Entering is tested first, so a message naming the room as both entered and left plays the
  // enter look.
  if (message.PageName == RAM::ENGINEERROOMPAGE)
    Play(FBs_EnterPage);
  else if (message.LeavingPageName == RAM::ENGINEERROOMPAGE)
    Play(FBs_ExitPage);
}

void SimUI_Plugin::OnPluginAbsobe(PluginElementCollectEvent& message) {
  if (!(message.to == IndexPos)) return;
  // Copied out of the message, because the queued step can run after this handler has returned and
  // the message is no longer valid.
  const std::int32_t value = message.Value;
  const std::int32_t activeValue = message.ActiveValue;
  eng::Ref<SimUI_Plugin> self = this;
  AnimationTimelineController::AddAnimation(
      0,
      [self, value, activeValue] {
        // The slot may be destroyed while the step waits in the queue.
        if (!self) return;
        self->ShowValue(value, activeValue);
        Play(self->FBs_PluginAbsobe);
      },
      nullptr);
}

// --- particles given out

std::int64_t SimUI_Plugin::StepsFor(std::int64_t value, std::int64_t total) {
  // Zero or negative amounts send no ball.
  if (value <= 0) return 0;
  if (total <= kMaxStepsPerGive) return value;
  // Scales the entry to its share of the cap, rounding down but giving at least one ball. If the
  // cap were 20 and the total 100, a value of 30 would give 30 * 20 / 100 = 6 steps, and a value
  // of 2 would give 0, raised to 1. Because of that minimum, many small entries can together
  // exceed the cap.
  return std::max<std::int64_t>(1, value * kMaxStepsPerGive / total);
}

void SimUI_Plugin::OnPluginActive(PluginElementGiveBackEvent& message) {
  if (!(message.from == IndexPos)) return;
  const std::int32_t value = message.Value;
  const std::int32_t activeValue = message.ActiveValue;
  std::int64_t total = 0;
  // Negative entries count as zero, as in StepsFor, so they do not shrink the total against which
  // the others are scaled.
  for (const AddGrid& entry : message.toGrids) total += std::max<std::int64_t>(entry.value, 0);
  eng::Ref<SimUI_Plugin> self = this;
  for (const AddGrid& entry : message.toGrids) {
    const GridPos to = entry.to;
    // One step per ball, queued target by target. When the total is within the cap, 3 units for
    // one cell and 2 for another make five steps. All of them show the same value pair from the
    // message, so the text does not count down ball by ball.
    for (std::int64_t i = StepsFor(entry.value, total); i > 0; --i)
      AnimationTimelineController::AddAnimation(
          RAM::BALL_MOVE_DURATION,
          [self, to, value, activeValue] {
            if (!self) return;
            self->EmitBall(to);
            self->ShowValue(value, activeValue);
          },
          nullptr);
  }
}

void SimUI_Plugin::EmitBall(GridPos to) {
  Play(FBs_PluginActive);
  GridManager* grid = GridManager::instance();
  eng::Object* ball = grid ? eng::Resources::instantiate(Template_Ball) : nullptr;
  ElementBall* b = ball ? ball->getComponent<ElementBall>() : nullptr;
  // Covers a missing grid manager, a missing template and a template without ElementBall alike:
  // the slot's look has played, but no ball flies.
  if (!b) {
    if (ball) eng::destroy(ball);
    return;
  }
  ball->setPosition(object().position());
  // On the 7 by 7 map, targets such as (0, 3) and (6, 3) are outside, while (1, 3) and (5, 3) are
  // inside. An outside target gets no cell view.
  const bool outside = to.x == 0 || to.y == 0 || to.x == kMapBorder || to.y == kMapBorder;
  SimUI_Element* view = outside ? nullptr : grid->GetElement(to);
  // Balls can still hold references to destroyed balls, so just the live ones count towards the
  // limit.
  const auto live =
      view ? std::count_if(view->Balls.begin(), view->Balls.end(), [](const auto& r) { return bool(r); }) : 0;
  // With no cell view, or a full one, the ball still flies to the target's position but fades and
  // is never added to a cell. The null test must come first, as the count means nothing without a
  // view.
  if (!view || static_cast<std::size_t>(live) >= SimUI_Element::kMaxBalls) {
    b->Pub_MoveTo(to, grid->GetIndexToWorldPos(to), -1);
    b->Pub_Fade();
    return;
  }
  view->AddBall(ball);  // counted in the search at the slot, so spots far from it win
  // The free spot is searched after the ball has been placed at the slot and added to the view,
  // because the search takes the ball's own position into account.
  b->Pub_MoveTo(to, view->GetFreeSpot(kSpotTries), -1);
}

}  // namespace ember
