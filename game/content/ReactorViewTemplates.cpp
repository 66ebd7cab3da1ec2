// ReactorViewTemplates: the reactor page's templates and the looks of their feedback sequences:
// cells as thin dim-green frames, piles as glowing green balls that turn red in an activated pile.

#include "game/content/ReactorViewTemplates.h"

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackHold.h"
#include "engine/feedback/FeedbackItem.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleEffect.h"

#include "game/reactor/Map.h"
#include "game/screens/reactor/ElementBall.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Button_Grid.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/ui/MoveTo.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ember {

namespace {

namespace Palette = eng::Palette;

// --- the look, read off the reactor design (pixels at kWorldPixelsPerUnit)
constexpr eng::Vec3 kGridOrigin{-25.125f, -9.5625f};              // cell (0, 0): pixel (290, 795) of the design
constexpr float kCellFrameSize = 116.0f / kWorldPixelsPerUnit;    // a 4-pixel gap between cells
constexpr float kCellControlSize = 112.0f / kWorldPixelsPerUnit;  // wider apart than the cursor's 0.1-unit point
constexpr float kThinLine = 2.0f / kWorldPixelsPerUnit;
constexpr float kOuterLine = 3.0f / kWorldPixelsPerUnit;
constexpr float kOuterMargin = 9.0f / kWorldPixelsPerUnit;  // reactor frame around the cells
constexpr float kSlotSize = 96.0f / kWorldPixelsPerUnit;    // empty edge slot, dashed
constexpr float kSlotCut = 10.0f / kWorldPixelsPerUnit;
constexpr float kSlotDash = 8.0f / kWorldPixelsPerUnit;
constexpr float kSlotGap = 5.0f / kWorldPixelsPerUnit;
constexpr float kCornerMarkArm = 15.0f / kWorldPixelsPerUnit;  // half the width of the cross on a corner cell
constexpr float kBallDiameter = 22.0f / kWorldPixelsPerUnit;
constexpr float kBallGlow = 0.65f;       // halo width over the disc's radius
constexpr float kBallHighlight = 0.27f;  // pale centre over the disc's radius
constexpr eng::Color kCellLine = Palette::dim;
constexpr eng::Color kCellFill{0, 0, 0, 0};
constexpr eng::Color kHotLine = Palette::warning;
constexpr eng::Color kHotFill = Palette::warning.withAlpha(0.1f);
constexpr eng::Color kFlash = Palette::bright.withAlpha(0.2f);

// Sorting orders inside the default layer: frames under balls.
constexpr int kOrderFrame = 1;
constexpr int kOrderFlash = 2;
constexpr int kOrderBall = 5;

// --- timings, seconds of scaled time
constexpr float kTintSeconds = 0.08f;
constexpr float kNormalSeconds = 0.15f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kInSeconds = 0.25f;
constexpr float kFlashUp = 0.03f;
constexpr float kFlashDown = 0.2f;

// A feedback item driven by two actions: begin takes the start values, apply sets the look at a
// progress of 0..1. The looks here change fields the engine's colour items cannot reach.
class Tween final : public eng::FeedbackItem {
 public:
  float duration = 0;
  std::function<void()> onBegin;
  std::function<void(float)> onApply;
  std::string_view kind() const override { return "tween"; }
  float length() const override { return duration; }

 protected:
  void begin(eng::FeedbackPlayer&) override {
    if (onBegin) onBegin();
  }
  void apply(float progress) override {
    if (onApply) onApply(progress);
  }
};

eng::Color mixRgb(eng::Color from, eng::Color to, float t) { return eng::lerp(from, to, t).withAlpha(from.a); }

// The ball's colour moves to `to` (alpha kept).
void tintBall(eng::FeedbackPlayer& player, eng::Ref<eng::ParticleEffect> fx, eng::Color to, float seconds) {
  auto from = std::make_shared<eng::Color>();
  auto& t = player.add<Tween>();
  t.duration = seconds;
  t.onBegin = [fx, from] {
    if (fx) *from = fx->startColor;
  };
  t.onApply = [fx, from, to](float p) {
    if (fx) fx->startColor = mixRgb(*from, to, p).withAlpha(fx->startColor.a);
  };
}

void fadeBall(eng::FeedbackPlayer& player, eng::Ref<eng::ParticleEffect> fx, float alpha, float seconds) {
  auto from = std::make_shared<float>(1);
  auto& t = player.add<Tween>();
  t.duration = seconds;
  t.onBegin = [fx, from] {
    if (fx) *from = fx->startColor.a;
  };
  t.onApply = [fx, from, alpha](float p) {
    if (fx) fx->startColor.a = eng::lerp(*from, alpha, p);
  };
}

// Every ball the view holds when the item begins moves to `to` (alpha kept).
void tintCellBalls(eng::FeedbackPlayer& player, eng::Ref<SimUI_Element> view, eng::Color to, float seconds) {
  using Tinted = std::vector<std::pair<eng::Ref<eng::ParticleEffect>, eng::Color>>;
  auto tinted = std::make_shared<Tinted>();
  auto& t = player.add<Tween>();
  t.duration = seconds;
  t.onBegin = [view, tinted] {
    tinted->clear();
    if (!view) return;
    for (const auto& ball : view->Balls)
      if (auto* fx = ball ? ball->getComponent<eng::ParticleEffect>() : nullptr)
        tinted->emplace_back(fx, fx->startColor);
  };
  t.onApply = [tinted, to](float p) {
    for (auto& [fx, from] : *tinted)
      if (fx) fx->startColor = mixRgb(from, to, p).withAlpha(fx->startColor.a);
  };
}

void tintFrame(eng::FeedbackPlayer& player, eng::Ref<eng::FrameRenderer> frame, eng::Color line, eng::Color fill,
               float seconds) {
  auto from = std::make_shared<std::pair<eng::Color, eng::Color>>();
  auto& t = player.add<Tween>();
  t.duration = seconds;
  t.onBegin = [frame, from] {
    if (frame) *from = {frame->lineColor, frame->fillColor};
  };
  t.onApply = [frame, from, line, fill](float p) {
    if (!frame) return;
    frame->lineColor = eng::lerp(from->first, line, p);
    frame->fillColor = eng::lerp(from->second, fill, p);
  };
}

void scaleTo(eng::FeedbackPlayer& player, eng::Object* target, float scale, float seconds, eng::Curve curve) {
  auto& s = player.add<eng::FeedbackScale>();
  s.target = target;
  s.destination = eng::Vec3{scale, scale, 1};
  s.duration = seconds;
  s.curve = std::move(curve);
}

// A ball's sequence switches itself off once it has played: thousands of idle balls then cost a
// frame little. ElementBall wakes it before each play.
eng::FeedbackPlayer* sleepingSequence(eng::Object* ball, const char* name) {
  auto* player = ball->addComponent<eng::FeedbackPlayer>(name);
  player->setEnabled(false);
  return player;
}
void sleepWhenDone(eng::FeedbackPlayer& player) {
  player.add<eng::FeedbackHold>();
  eng::Ref<eng::FeedbackPlayer> self = &player;
  player.add<eng::FeedbackEvent>([self] {
    if (self) self->setEnabled(false);
  });
}

eng::Curve easeInOut() { return eng::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }
eng::Curve popIn() { return eng::Curve({{0, 0, 3, 3}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}}); }

// --- the particle ball

eng::Object* buildBall(eng::Object* parent) {
  eng::Object* root = eng::createObject("ElementBall", parent);
  auto* fx = root->addComponent<eng::ParticleEffect>();
  fx->startColor = Palette::bright;
  fx->startSize = kBallDiameter;
  fx->glow = kBallGlow;
  fx->highlight = kBallHighlight;
  fx->sortingOrder = kOrderBall;
  eng::Ref<eng::ParticleEffect> look = fx;

  // The flight comes first: MoveTo takes the first sequence of its object. A red ball flying
  // off turns green again on the way.
  auto* flight = sleepingSequence(root, "FBs_MoveTo");
  auto& position = flight->add<eng::FeedbackPosition>();
  position.target = root;
  position.curveX = easeInOut();
  position.curveY = easeInOut();
  tintBall(*flight, look, Palette::bright, kNormalSeconds);
  sleepWhenDone(*flight);
  auto* move = root->addComponent<MoveTo>();
  move->Target = root;

  auto* fade = sleepingSequence(root, "FBs_Fade");
  fadeBall(*fade, look, 0, kFadeSeconds);
  fade->add<eng::FeedbackHold>();
  eng::Ref<eng::Object> self = root;
  fade->add<eng::FeedbackEvent>([self] {
    if (self) eng::destroy(self.get());
  });  // nothing holds a faded ball

  auto* in = sleepingSequence(root, "FBs_In");
  scaleTo(*in, root, 1, kInSeconds, popIn());
  sleepWhenDone(*in);
  auto* hide = sleepingSequence(root, "FBs_Hide");  // shrinks the ball away; FBs_In brings it back (no FBs_Show)
  scaleTo(*hide, root, 0, 0, eng::Curve::linear(0, 0, 1, 1));
  sleepWhenDone(*hide);
  auto* red = sleepingSequence(root, "FBs_Red");
  tintBall(*red, look, Palette::warning, kTintSeconds);
  sleepWhenDone(*red);

  auto* ball = root->addComponent<ElementBall>();
  ball->FBs_Fade = fade;
  ball->FBs_In = in;
  ball->FBs_Hide = hide;
  ball->FBs_Red = red;
  ball->MoveTo = move;
  ball->Speed = kBallSpeed;
  return root;
}

// --- the cell view: its frame, the split flash, the activated and normal looks

eng::FrameRenderer* cellFrame(const char* name, eng::Object* parent, int order) {
  auto* frame = eng::createObject(name, parent)->addComponent<eng::FrameRenderer>();
  frame->size = {kCellFrameSize, kCellFrameSize};
  frame->cut = 0;
  frame->sortingOrder = order;
  return frame;
}

eng::Object* buildCellView(eng::Object* parent) {
  eng::Object* root = eng::createObject("SimUI_Element", parent);
  auto* view = root->addComponent<SimUI_Element>();
  view->Template_Ball = std::string(kReactorBall);

  auto* frame = cellFrame("Kuang", root, kOrderFrame);
  frame->lineWidth = kThinLine;
  frame->lineColor = kCellLine;
  frame->fillColor = kCellFill;
  auto* flash = cellFrame("Flash", root, kOrderFlash);
  flash->lineWidth = 0;
  flash->fillColor = kFlash.withAlpha(0);

  auto* fission = root->addComponent<eng::FeedbackPlayer>("FBs_Fission");
  tintFrame(*fission, flash, {0, 0, 0, 0}, kFlash, kFlashUp);
  fission->add<eng::FeedbackHold>();
  tintFrame(*fission, flash, {0, 0, 0, 0}, kFlash.withAlpha(0), kFlashDown);

  auto* activing = root->addComponent<eng::FeedbackPlayer>("FBs_Activing");
  tintFrame(*activing, frame, kHotLine, kHotFill, kTintSeconds);

  auto* normal = root->addComponent<eng::FeedbackPlayer>("FBs_Normal");
  tintFrame(*normal, frame, kCellLine, kCellFill, kNormalSeconds);
  tintCellBalls(*normal, view, Palette::bright, kNormalSeconds);  // the balls that stay turn green again

  view->FBs_Fission = fission;
  view->FBs_Activing = activing;
  view->FBs_Normal = normal;
  return root;
}

// --- the cell control: a touch box a little inside the pitch. Boxes that touched let a finger
// sliding to a neighbour be in both for a frame: the new cell's enter, then the old one's exit,
// hid the number box the new cell had just shown.

eng::Object* buildGridControl(eng::Object* parent) {
  eng::Object* root = eng::createObject("SimUI_Grid", parent);
  auto* button = root->addComponent<SimUI_Button_Grid>();
  button->_triggerSize = {kCellControlSize, kCellControlSize};
  return root;
}

// --- the page: the reactor's frame, the empty edge slots and the grid manager

void cornerMark(eng::Object* parent, eng::Vec3 at) {
  eng::Object* mark = eng::createObject("CornerMark", parent);
  mark->setLocalPosition(at);
  for (const eng::Vec3 arm : {eng::Vec3{kCornerMarkArm, 0}, eng::Vec3{0, kCornerMarkArm}}) {
    auto* line = eng::createObject("Arm", mark)->addComponent<eng::LineRenderer>();
    line->points = {arm * -1, arm};
    line->width = kThinLine;
    line->color = Palette::dim;
    line->sortingOrder = kOrderFrame;
  }
}

eng::Object* buildPage(eng::Object* parent) {
  eng::Object* page = eng::createObject("ReactorPage", parent);
  eng::Object* gridObject = eng::createObject("GridManager", page);
  gridObject->setLocalPosition(kGridOrigin);

  const float middle = static_cast<float>(Map::kReactorSize - 1) / 2 * kReactorCellSpace;
  auto* outer = eng::createObject("ReactorFrame", gridObject)->addComponent<eng::FrameRenderer>();
  outer->object().setLocalPosition({middle, middle});
  const float inner = static_cast<float>(Map::kReactorSize - 2) * kReactorCellSpace + 2 * kOuterMargin;
  outer->size = {inner, inner};
  outer->cut = kOuterMargin;
  outer->corners = eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight;
  outer->lineWidth = kOuterLine;
  outer->lineColor = Palette::mid;
  outer->sortingOrder = kOrderFrame;

  // Dashed outlines of the twenty edge slots, where particles leave the reactor; a cross on each corner.
  for (int x = 0; x < Map::kReactorSize; ++x) {
    for (int y = 0; y < Map::kReactorSize; ++y) {
      const bool edge = x == 0 || y == 0 || x == Map::kReactorSize - 1 || y == Map::kReactorSize - 1;
      const bool corner = (x == 0 || x == Map::kReactorSize - 1) && (y == 0 || y == Map::kReactorSize - 1);
      if (corner)
        cornerMark(gridObject, {static_cast<float>(x) * kReactorCellSpace, static_cast<float>(y) * kReactorCellSpace});
      if (!edge || corner) continue;
      auto* slot = eng::createObject("EdgeSlot", gridObject)->addComponent<eng::FrameRenderer>();
      slot->object().setLocalPosition(
          {static_cast<float>(x) * kReactorCellSpace, static_cast<float>(y) * kReactorCellSpace});
      slot->size = {kSlotSize, kSlotSize};
      slot->cut = kSlotCut;
      slot->corners = eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight;
      slot->lineWidth = kThinLine;
      slot->lineColor = Palette::dim;
      slot->dash = kSlotDash;
      slot->gap = kSlotGap;
      slot->sortingOrder = kOrderFrame;
    }
  }

  auto* grid = gridObject->addComponent<GridManager>();
  grid->mapSize = {Map::kReactorSize, Map::kReactorSize};
  grid->space = kReactorCellSpace;
  grid->SimUI_Grid = std::string(kReactorGridControl);
  grid->Template_SimUI_Element = std::string(kReactorCellView);
  return page;
}

}  // namespace

void RegisterReactorViewTemplates() {
  eng::Resources::registerTemplate(std::string(kReactorPage), buildPage);
  eng::Resources::registerTemplate(std::string(kReactorGridControl), buildGridControl);
  eng::Resources::registerTemplate(std::string(kReactorCellView), buildCellView);
  eng::Resources::registerTemplate(std::string(kReactorBall), buildBall);
}

}  // namespace ember
