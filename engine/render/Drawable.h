// Drawable: the base of every component that draws. Holds the sorting keys; the draw list builder
// calls emit() once a frame, in draw order, for each active and enabled drawable.
// Draw order: (stage, sorting layer position, sortingOrder, creation number), lowest first.
//
// Adding a drawable kind (world text, canvas images, ...): derive from Drawable, keep the data in
// fields, and in emit() append DrawCommands through the context: ctx.begin(image, blend) gives a
// command stamped with this object; fill it with triangles in layout pixels (ctx.toPixels turns
// world points into them; DrawCommand::addQuad, Tessellate.h for strokes and fills). Text can be
// rasterised into an Image once and drawn as a textured quad. Screen-canvas drawables return
// DrawStage::Overlay from stage(): they are drawn after the post pass, in layout pixels directly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Camera;
class Object;

// Component-wise product: a renderer's colour over its material's or sprite's.
constexpr Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

enum class DrawStage : std::uint8_t {
  World,    // through the main camera, under the post pass
  Overlay,  // screen canvas: layout pixels, over the post pass
};

// What an emitter sees: the camera's conversion and the list being filled. Valid during emit only.
class DrawContext {
 public:
  DrawContext(const Camera* camera, Vec2 screenSize, DrawList& list)
      : m_camera(camera), m_screen(screenSize), m_list(list) {}

  const Camera* camera() const { return m_camera; }  // null: no main camera (World stage is skipped)
  Vec2 screenSize() const { return m_screen; }       // layout pixels
  float pixelsPerUnit() const;                       // world unit -> layout pixels; 1 without a camera
  Vec2 toPixels(Vec3 world) const;                   // world -> layout pixels, y down

  // A new command at the end of the list, stamped with the emitting object. The reference is valid
  // until the next begin().
  DrawCommand& begin(std::shared_ptr<const Image> image = nullptr, BlendMode blend = BlendMode::Alpha);
  void add(DrawCommand command);  // a command built apart; stamped like begin(); empty ones dropped
  void setSource(const Object* source) { m_source = source; }

 private:
  const Camera* m_camera;
  Vec2 m_screen;
  DrawList& m_list;
  const Object* m_source = nullptr;
};

class Drawable : public Component {
 public:
  Drawable();

  const std::string& sortingLayer() const { return m_sortingLayer; }
  // Throws UsageError for a layer not in SortingLayers (define the layers before building).
  void setSortingLayer(std::string_view name);
  int sortingOrder = 0;                                        // within the layer; higher draws later (on top)
  std::uint64_t creationNumber() const { return m_creation; }  // ties in layer and order: older first

  virtual DrawStage stage() const { return DrawStage::World; }
  // Appends this frame's commands. Called in the Draw phase, after every hook of the frame.
  virtual void emit(DrawContext& ctx) const = 0;

 private:
  std::string m_sortingLayer = "Default";
  std::uint64_t m_creation;
};

}  // namespace eng
