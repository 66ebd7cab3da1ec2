// Drawable: creation numbers and checked sorting layers; DrawContext conversions.

#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace eng {

namespace {
std::uint64_t nextCreationNumber() {
  static std::uint64_t counter = 0;  // main thread only, like every component
  return ++counter;
}
}  // namespace

Drawable::Drawable() : m_creation(nextCreationNumber()) {}

void Drawable::setSortingLayer(std::string_view name) {
  SortingLayers::position(name);  // throws for an unknown layer, naming the fix
  m_sortingLayer = std::string(name);
}

float DrawContext::pixelsPerUnit() const { return m_camera ? m_camera->pixelsPerUnit(m_screen) : 1.0f; }

Vec2 DrawContext::toPixels(Vec3 world) const {
  if (!m_camera) return {world.x, world.y};
  const Vec2 s = m_camera->worldToScreen(world, m_screen);
  return {s.x, m_screen.y - s.y};
}

DrawCommand& DrawContext::begin(std::shared_ptr<const Image> image, BlendMode blend) {
  m_list.commands.emplace_back();
  DrawCommand& c = m_list.commands.back();
  c.image = std::move(image);
  c.blend = blend;
  c.source = m_source;
  return c;
}

void DrawContext::add(DrawCommand command) {
  if (command.indices.empty()) return;
  command.source = m_source;
  m_list.commands.push_back(std::move(command));
}

}  // namespace eng
