// SimUI_Element: the view of one inner reactor cell, drawing its particle pile as a loose cluster
// of balls (one ElementBall each). Reset at once on every new map; during a replay it turns the
// reaction's messages into display steps: split flash, activated look, one flight per particle,
// and the clean-up once the planet's reaction is spent. It owns the list, not the ball objects:
// a ball flies from list to list. Made by GridManager. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include "game/framework/GridPos.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class FeedbackPlayer;
class SpriteRenderer;
}  // namespace eng

namespace ember {

class ElementFissionEvent;
class ElementFusionResultEvent;
class FissionElementMoveEvent;
class HaveNoneStepRemainEvent;
class PlayerClickElementEvent;
class BeforeNowLayerEndEvent;
class NowLayerEndEvent;

class SimUI_Element final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Element";
  // Piles reach 2^31 - 1: a view draws at most this many balls (a normal pile holds a handful).
  static constexpr std::size_t kMaxBalls = 64;
  // Seconds each view waits, once the planet's reaction is spent, before its clean-up step is
  // queued; the campaign tool times the replay's end with it.
  static constexpr float kCleanUpPause = 0.03f;

  GridPos IndexPos;  // the cell shown; (0, 0) until the first InitElements
  // Scene content.
  eng::Ref<eng::FeedbackPlayer> FBs_OnChange;  // read by nothing
  eng::Ref<eng::FeedbackPlayer> FBs_Destroy;   // read by nothing
  eng::Ref<eng::FeedbackPlayer> FBs_Fission;   // the cell splits
  std::shared_ptr<const eng::Sprite> Kuang;    // read by nothing
  eng::Ref<eng::SpriteRenderer> SR;            // read by nothing
  std::string Template_Ball;                   // template path of one ball (holds an ElementBall)
  eng::Ref<eng::FeedbackPlayer> FBs_Activing;  // the pile has reached 4 or more
  eng::Ref<eng::FeedbackPlayer> FBs_Normal;    // after a move step that leaves 3 balls or fewer
  std::vector<eng::Ref<eng::Object>> Balls;    // the balls of this view, oldest first
  // Up, down, right, left; read by nothing.
  std::array<GridPos, 4> FourDir = {GridPos{0, 1}, GridPos{0, -1}, GridPos{1, 0}, GridPos{-1, 0}};
  // The particles the replay shows in this cell, balls or not: a pile above kMaxBalls is drawn
  // capped but counted whole.
  std::int64_t ShownPile = 0;

  // Resets the view to `count` balls (at most kMaxBalls) at cell indexPos: the old balls fade out.
  void InitElements(int count, GridPos indexPos);
  // Appends a ball to Balls and makes it a child of this view, keeping its world position.
  void AddBall(eng::Object* ball);
  // Makes a new ball at a free spot of this cell; nothing once the view holds kMaxBalls.
  void AddBallFromNoWhere();
  // Fades out every ball of the view and forgets them.
  void CleanBalls();
  void PlusValue(int) {}  // does nothing; nothing calls it
  // A spot of this cell away from its balls: the best of `tries` points of the disc of radius
  // RAM::RANDOMRADIUS (engine random source), scored by summed distance to every ball of Balls.
  eng::Vec3 GetFreeSpot(int tries) const;

  // Bus listeners; messages of another class are ignored.
  void OnPlayerClickElement(PlayerClickElementEvent& message);
  void OnElementFission(ElementFissionEvent& message);
  void OnElementFusionResult(ElementFusionResultEvent& message);
  void OnNowLayerEnd(NowLayerEndEvent& message);
  void OnBeforeNowLayerEnd(BeforeNowLayerEndEvent& message);
  void OnHaveNoneStepRemain(HaveNoneStepRemainEvent& message);
  void OnFissionElementMove(FissionElementMoveEvent& message);

 protected:
  void onStart() override;    // subscribes the seven listeners ...
  void onDestroy() override;  // ... and removes them

 private:
  void MoveOneBall(GridPos to);  // the move step
  static void Play(const eng::Ref<eng::FeedbackPlayer>& sequence);
};

}  // namespace ember
