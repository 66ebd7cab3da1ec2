// Canvas: the root of a screen canvas. Lays its tree out in canvas units, with the reference
// resolution fitted into the screen (scale = the smaller of the two ratios, so the whole reference
// area shows), draws it over the world, and routes the pointer to its elements.
// Draw order: canvases by sortingOrder, then each tree depth-first (children over parents, later
// siblings over earlier). The first started canvas routes the pointer for all of them, once a frame,
// in its per-frame hook. Input is only read, never consumed: in-world touch code sees every touch.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/Rect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Graphic;
class RectTransform;
namespace detail {
class PointerRouter;
}

class Canvas final : public Drawable {
 public:
  static constexpr std::string_view kTypeName = "Canvas";

  // A root object with a RectTransform and a Canvas, laid out for the current screen.
  static Canvas* create(std::string name = "Canvas");

  Canvas();
  ~Canvas() override;

  Vec2 referenceResolution{1920, 1080};  // canvas units that fit the screen

  float scaleFactor() const;  // screen pixels per canvas unit
  Vec2 size() const;          // the root's size in canvas units (the screen divided by the scale)
  RectTransform& rectTransform() const;
  // Places the root for the screen and every element from its anchors. Runs each frame before the
  // pointer is routed and again late in the frame; call it after building to read positions at once.
  void refreshLayout();

  struct Entry {
    const Graphic* graphic;
    std::optional<Rect> clip;  // screen pixels: the overlap of the masks above it
  };
  // Active, enabled graphics in draw order. Valid for the current call.
  std::vector<Entry> graphics() const;
  // The topmost raycast target under a screen point on any canvas, or null. Valid for the current call.
  static Graphic* raycast(Vec2 screenPoint);

  DrawStage stage() const override { return DrawStage::Overlay; }
  void emit(DrawContext& ctx) const override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;      // the router's turn, on the first started canvas
  void onLateUpdate() override;  // layout after the frame's changes, before drawing

 private:
  std::unique_ptr<detail::PointerRouter> m_router;
  bool m_started = false;
};

}  // namespace eng
