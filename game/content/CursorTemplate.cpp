// The cursor template, sized for the reactor's scale (ReactorViewTemplates.h): the ring is about
// as wide as a cell, the number box stands up and right of the finger.

#include "game/content/CursorTemplate.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Tessellate.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ReactorViewTemplates.h"
#include "game/ui/SimUI_Cursor.h"

namespace ember {

namespace {
namespace P = eng::Palette;

constexpr float kRingRadius = 2.0f;  // world units (53 px)
constexpr float kRingWidth = 0.09f;
constexpr float kColliderSize = 0.1f;  // the finger's point, not the ring
constexpr eng::Vec2 kNumBoxOffset{2.6f, 2.2f};
constexpr eng::Vec2 kNumBoxSize{3.0f, 1.9f};
constexpr float kNumTextSize = 1.25f;
constexpr int kSortingOrder = 200;  // over cells and balls

eng::Object* buildCursor(eng::Object* parent) {
  eng::CollisionLayers::define(SimUI_Cursor::kCollisionLayer);
  eng::Object* c = eng::createObject("Cursor", parent);
  c->setPosition(SimUI_Cursor::kParkedPosition);  // a control where it was built would see a phantom touch
  c->addComponent<eng::BoxCollider>(eng::Vec2{kColliderSize, kColliderSize}, SimUI_Cursor::kCollisionLayer);
  auto* cursor = c->addComponent<SimUI_Cursor>();
  cursor->_touchMoveThreadshold = kTouchMoveThreshold;

  auto* ring = c->addComponent<eng::LineRenderer>();
  for (eng::Vec2 p : eng::tessellate::circle({0, 0}, kRingRadius, 64)) ring->points.push_back(p);
  ring->loop = true;
  ring->width = kRingWidth;
  ring->color = P::pale;
  ring->sortingOrder = kSortingOrder;

  eng::Object* box = eng::createObject("Kuang", c);
  box->setLocalPosition(kNumBoxOffset);
  auto* frame = box->addComponent<eng::FrameRenderer>();
  frame->size = kNumBoxSize;
  frame->cut = 0.25f;
  frame->fillColor = P::background;
  frame->lineColor = P::bright;
  frame->sortingOrder = kSortingOrder + 1;
  auto* text = eng::createObject("Text", box)->addComponent<eng::TextRenderer>();
  text->size = kNumTextSize;
  text->color = P::pale;
  text->align = eng::HAlign::Center;
  text->verticalAlign = eng::VAlign::Middle;
  text->sortingOrder = kSortingOrder + 2;
  cursor->Kuang = box;
  cursor->Text = text;
  box->setActive(false);  // shown by ShowNum
  return c;
}
}  // namespace

void RegisterCursorTemplate() { eng::Resources::registerTemplate(std::string(kCursorTemplate), buildCursor); }

}  // namespace ember
