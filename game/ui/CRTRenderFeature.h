// CRTRenderFeature: hooks the scan-line material into the frame: while it has a material, the main
// camera draws that material once over the world, under the screen canvas (the engine's post pass,
// shader "ScanLines"). Without a material no pass is drawn. Put it next to the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <string_view>

namespace ember {

class CRTRenderFeature final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "CRTRenderFeature";
  static constexpr std::string_view kShader = "ScanLines";  // the engine's built-in scan-line pass

  eng::MaterialRef material;  // the scan-line material, shared with CRTController

  // A material for the look of the game's screens: every other band darkened to 80 %.
  static eng::MaterialRef MakeMaterial();

 protected:
  void onLateUpdate() override;  // after every per-frame hook, just before drawing
  void onDisable() override;     // takes the pass off the camera
};

}  // namespace ember
