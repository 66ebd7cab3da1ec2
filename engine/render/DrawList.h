// DrawList: one frame's drawing as plain data, in the order it is drawn: triangles in layout
// pixels (origin top-left, y down), each command with an optional image and a blend mode. Built
// from the world by buildDrawList (DrawListBuilder.h); the SDL renderer consumes it. Every kind of
// drawing (sprites, lines, particles, frames, later text runs and canvas images) reduces to this.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Object;

enum class BlendMode : std::uint8_t {
  Alpha,  // source over
  Add,    // additive: glows
};

struct Vertex {
  Vec2 position;  // layout pixels, y down
  Color color;    // multiplies the image (or is the colour when there is none)
  Vec2 uv;        // 0..1 across the image; ignored without one
};

struct DrawCommand {
  std::vector<Vertex> vertices;
  std::vector<int> indices;            // triangles, three indices each
  std::shared_ptr<const Image> image;  // null: vertex colours only
  BlendMode blend = BlendMode::Alpha;
  const Object* source = nullptr;  // the emitting object; valid until the end of this frame's drawing

  // Appends a quad (corners in order around it) with one colour and the image's uv rectangle.
  void addQuad(const Vec2 (&corners)[4], Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
  // Appends an axis-aligned rectangle (x, y top-left, w, h in pixels).
  void addRect(float x, float y, float w, float h, Color color);
};

struct DrawList {
  Vec2 size{1920, 1080};         // layout pixels
  Color background{0, 0, 0, 1};  // clears the frame and fills the side bands of a window
  std::vector<DrawCommand> commands;
};

// Whether the two lists put the same pixels on screen: same size, background and commands
// (triangles, colours, uv, image and blend). The emitting object is not compared. An image grown
// in place counts as the same: it never changes where it was drawn.
bool sameDrawing(const DrawList& a, const DrawList& b);
bool sameCommand(const DrawCommand& a, const DrawCommand& b);  // the same, for one command

}  // namespace eng
