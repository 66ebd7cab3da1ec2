// The cursor template, sized for the reactor's scale (ReactorViewTemplates.h): the ring is about
// as wide as a cell, the number box stands up and right of the finger.

#include "game/content/CursorTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tessellate.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ReactorViewTemplates.h"
#include "game/ui/SimUI_Cursor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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
// Over a control the ring gains four ticks and four dots around it (layout pixels).
constexpr int kMarkImageSize = 200;
constexpr float kTickFrom = 56, kTickTo = 76, kTickHalfWidth = 1.6f;
constexpr float kDotDistance = 88, kDotRadius = 11;
// The hover information window: up and right of the finger, two lines wide enough for a plugin's text.
constexpr eng::Vec2 kInfoOffset{2.4f, 4.2f};
constexpr eng::Vec2 kInfoSize{15.2f, 3.0f};
constexpr float kInfoTextSize = 28.0f / kWorldPixelsPerUnit;
constexpr float kInfoPadding = 0.45f;

// Keeps a hover window inside the camera's view and out of the energy bar's band along its top:
// up and right of the finger where it fits, turned to the left or below the finger where it would
// leave that area, then held inside it.
class StayInView final : public eng::Component {
 public:
  eng::Vec2 offset;                                     // from the finger, where it fits
  eng::Vec2 halfSize;                                   // the window's half extent, world units
  float topReserve = kTopBandPx / kWorldPixelsPerUnit;  // the band along the top it leaves free

 protected:
  void onLateUpdate() override {
    const eng::Camera* camera = eng::Camera::main();
    const eng::Object* finger = object().parent();
    if (!camera || !finger) return;
    const eng::Vec3 c = camera->object().position();
    const float halfH = camera->orthographicSize, halfW = halfH * kLayoutAspect;
    const eng::Vec3 p = finger->position();
    if (std::abs(p.x - c.x) > halfW || std::abs(p.y - c.y) > halfH) {  // parked away from the view: stay with it
      object().setLocalPosition({offset.x, offset.y, object().localPosition().z});
      return;
    }
    const float top = c.y + halfH - topReserve;
    float x = p.x + offset.x, y = p.y + offset.y;
    if (x + halfSize.x > c.x + halfW) x = p.x - offset.x;
    if (y + halfSize.y > top) y = p.y - offset.y;
    x = std::clamp(x, c.x - halfW + halfSize.x, std::max(c.x - halfW + halfSize.x, c.x + halfW - halfSize.x));
    y = std::clamp(y, c.y - halfH + halfSize.y, std::max(c.y - halfH + halfSize.y, top - halfSize.y));
    object().setPosition({x, y, object().position().z});
  }

 private:
  static constexpr float kLayoutAspect = 1920.0f / 1080.0f;
  static constexpr float kTopBandPx = 100;  // the energy bar and its number
};

// The over-a-control marks, drawn once: pale with a soft edge, transparent elsewhere.
std::shared_ptr<const eng::Sprite> controlMarks() {
  static const std::shared_ptr<const eng::Sprite> sprite = [] {
    const float c = kMarkImageSize / 2.0f;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kMarkImageSize) * kMarkImageSize, 0);
    for (int y = 0; y < kMarkImageSize; ++y) {
      for (int x = 0; x < kMarkImageSize; ++x) {
        const float dx = std::abs(static_cast<float>(x) + 0.5f - c), dy = std::abs(static_cast<float>(y) + 0.5f - c);
        const float along = std::max(dx, dy), across = std::min(dx, dy);
        float inside = 0;  // signed distance, positive inside a mark
        if (along >= kTickFrom && along <= kTickTo) inside = kTickHalfWidth - across;
        inside = std::max(inside, kDotRadius - std::hypot(along - kDotDistance, across));
        const float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
        if (alpha > 0)
          pixels[static_cast<std::size_t>(y) * kMarkImageSize + static_cast<std::size_t>(x)] =
              eng::Image::pack(150, 200, 158, static_cast<std::uint8_t>(alpha * 255));
      }
    }
    auto image = std::make_shared<const eng::Image>(kMarkImageSize, kMarkImageSize, std::move(pixels), "CursorMarks");
    return std::make_shared<const eng::Sprite>("CursorMarks", image, eng::IntRect{}, kWorldPixelsPerUnit);
  }();
  return sprite;
}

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
  auto* boxInView = box->addComponent<StayInView>();
  boxInView->offset = kNumBoxOffset;
  boxInView->halfSize = kNumBoxSize / 2;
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

  auto* marks = eng::createObject("Marks", c)->addComponent<eng::SpriteRenderer>();
  marks->sortingOrder = kSortingOrder;
  cursor->SR = marks;
  cursor->NormalSprite = nullptr;  // away from controls the ring alone
  cursor->ButtonSprite = controlMarks();

  eng::Object* info = eng::createObject("Window", c);
  info->setLocalPosition(kInfoOffset);
  auto* infoFrame = info->addComponent<eng::FrameRenderer>();
  infoFrame->size = kInfoSize;
  infoFrame->cut = 0.5f;
  infoFrame->fillColor = P::background;
  infoFrame->lineColor = P::pale;
  infoFrame->lineWidth = kRingWidth;
  infoFrame->sortingOrder = kSortingOrder + 3;
  auto* infoText = eng::createObject("Text", info)->addComponent<eng::TextRenderer>();
  infoText->object().setLocalPosition({-kInfoSize.x / 2 + kInfoPadding, 0});
  infoText->size = kInfoTextSize;
  infoText->color = P::pale;
  infoText->verticalAlign = eng::VAlign::Middle;
  infoText->boxWidth = kInfoSize.x - 2 * kInfoPadding;
  infoText->sortingOrder = kSortingOrder + 4;
  auto* inView = info->addComponent<StayInView>();
  inView->offset = kInfoOffset;
  inView->halfSize = kInfoSize / 2;
  cursor->window = info;
  cursor->infoText = infoText;
  info->setActive(false);  // shown by ShowInfo
  return c;
}
}  // namespace

void RegisterCursorTemplate() { eng::Resources::registerTemplate(std::string(kCursorTemplate), buildCursor); }

}  // namespace ember
