// DrawList: quad helpers shared by every emitter.

#include "engine/render/DrawList.h"

namespace eng {

void DrawCommand::addQuad(const Vec2 (&corners)[4], Color color, Vec2 uvMin, Vec2 uvMax) {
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

}  // namespace eng
