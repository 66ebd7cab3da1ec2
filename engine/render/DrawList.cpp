// DrawList: quad helpers shared by every emitter, and the test whether two frames look the same.

#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

// Corner 0 takes uvMin and corner 2 takes uvMax, so the caller's corner order decides how the
// image is turned or mirrored.
void DrawCommand::addQuad(const Vec2 (&corners)[4], Color color, Vec2 uvMin, Vec2 uvMax) {
  // Read before the vertices are added, since indices count from the start of the command: a
  // second quad has base 4 and adds 4, 5, 6, 4, 6, 7.
  const int base = static_cast<int>(vertices.size());
  vertices.push_back({corners[0], color, {uvMin.x, uvMin.y}});
  vertices.push_back({corners[1], color, {uvMax.x, uvMin.y}});
  vertices.push_back({corners[2], color, {uvMax.x, uvMax.y}});
  vertices.push_back({corners[3], color, {uvMin.x, uvMax.y}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void DrawCommand::addRect(float x, float y, float w, float h, Color color) {
  const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  addQuad(corners, color);
}

namespace {
bool sameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

}  // namespace

bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
  // Images are compared by pointer, not by pixels, so equal pictures in two Image objects count as
  // different. The cheap tests come first, and vertex lists of unequal length never match.
  return a.image == b.image && a.blend == b.blend && a.indices == b.indices &&
         std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), sameVertex);
}

bool sameDrawing(const DrawList& a, const DrawList& b) {
  return a.size == b.size && a.background == b.background &&
         std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end(), sameCommand);
}

}  // namespace eng
