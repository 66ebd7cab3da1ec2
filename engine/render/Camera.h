// Camera: the orthographic main camera. Its object's position is the world point at the centre of
// the screen; orthographicSize is half the view height in world units. Converts between screen
// pixels (origin bottom-left, y up, as Input reports them) and world points. Also carries the
// frame's background colour and the post pass material (see PostPass.h).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Palette.h"

#include <string_view>

namespace eng {

class Camera final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";

  float orthographicSize = 5.4f;           // world units, half the view height (5.4: 100 px a unit at 1080)
  Color background = Palette::background;  // clears the frame; fills the window's side bands
  bool isMain = true;                      // Camera::main() takes the first main camera
  // The post pass: one full-screen pass of this material over the world, drawn only while set.
  MaterialRef postMaterial;

  // The first active and enabled camera with isMain, or nullptr. Valid for the current call.
  static Camera* main();

  // Screen size taken from the world's backend; the overloads take it explicitly.
  Vec3 screenToWorld(Vec2 screen) const;  // z = 0
  Vec2 worldToScreen(Vec3 world) const;
  float pixelsPerUnit() const;
  Vec3 screenToWorld(Vec2 screen, Vec2 screenSize) const;
  Vec2 worldToScreen(Vec3 world, Vec2 screenSize) const;
  float pixelsPerUnit(Vec2 screenSize) const;  // screen height / view height

  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;
};

}  // namespace eng
