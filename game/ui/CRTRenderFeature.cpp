// CRTRenderFeature: sets and clears the main camera's post material.

#include "game/ui/CRTRenderFeature.h"

#include "engine/render/Camera.h"

namespace ember {

namespace {
constexpr float kBandDarkening = 0.2f;  // alpha of black over the dark bands: 80 % of the picture shows
}

eng::MaterialRef CRTRenderFeature::MakeMaterial() {
  return std::make_shared<eng::Material>(std::string(kShader), eng::Color{0, 0, 0, kBandDarkening});
}

void CRTRenderFeature::onLateUpdate() {
  if (eng::Camera* camera = eng::Camera::main()) camera->postMaterial = material;
}

void CRTRenderFeature::onDisable() {
  if (eng::Camera* camera = eng::Camera::main(); camera && camera->postMaterial == material)
    camera->postMaterial = nullptr;
}

}  // namespace ember
