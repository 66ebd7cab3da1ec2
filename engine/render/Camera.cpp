// Camera: the orthographic conversion around the camera object's position.

#include "engine/render/Camera.h"

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <vector>

namespace eng {

namespace {
// Every live camera in creation order: main() is asked several times a frame (the cursor, every
// control), so it must not walk the world's components.
std::vector<Camera*>& cameras() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

Camera::Camera() { cameras().push_back(this); }

Camera::~Camera() { std::erase(cameras(), this); }

Camera* Camera::main() {
  for (Camera* c : cameras())
    if (c->isActiveAndEnabled() && c->isMain) return c;
  return nullptr;
}

float Camera::pixelsPerUnit(Vec2 screenSize) const {
  if (!(orthographicSize > 0))
    throw UsageError("Camera on \"" + object().name() + "\": orthographicSize must be above 0");
  return screenSize.y / (2 * orthographicSize);
}

Vec3 Camera::screenToWorld(Vec2 screen, Vec2 screenSize) const {
  const float ppu = pixelsPerUnit(screenSize);
  const Vec3 centre = object().position();
  return {centre.x + (screen.x - screenSize.x / 2) / ppu, centre.y + (screen.y - screenSize.y / 2) / ppu, 0};
}

Vec2 Camera::worldToScreen(Vec3 p, Vec2 screenSize) const {
  const float ppu = pixelsPerUnit(screenSize);
  const Vec3 centre = object().position();
  return {(p.x - centre.x) * ppu + screenSize.x / 2, (p.y - centre.y) * ppu + screenSize.y / 2};
}

Vec3 Camera::screenToWorld(Vec2 screen) const { return screenToWorld(screen, world().backend().screenSize()); }
Vec2 Camera::worldToScreen(Vec3 p) const { return worldToScreen(p, world().backend().screenSize()); }
float Camera::pixelsPerUnit() const { return pixelsPerUnit(world().backend().screenSize()); }

}  // namespace eng
