// ColorComponent: hue from the palette onto each kind of drawing its object carries.

#include "game/ui/ColorComponent.h"

#include "engine/canvas/CanvasImage.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/ui/ColorMgr.h"

namespace ember {

void ColorComponent::onStart() { InitColor(); }

void ColorComponent::RefreshColor(EColorGroup group) {
  colorGroup = group;
  InitColor();
}

void ColorComponent::InitColor() {
  ColorMgr* palette = ColorMgr::Instance();
  if (!palette) {
    eng::Log::warning("ColorComponent on \"" + object().name() + "\": no ColorMgr in the scene; colour left as it is");
    return;
  }
  const eng::Color c = palette->Pub_GetColor(colorGroup);
  float alpha = c.a;  // the particle effect's start alpha: the text's, else the sprite's, else this
  if (auto* sr = object().getComponent<eng::SpriteRenderer>()) {
    sr->color = c.withAlpha(sr->color.a);
    alpha = sr->color.a;
  }
  if (auto* text = object().getComponent<eng::TextRenderer>()) {
    text->color = c.withAlpha(text->color.a);
    alpha = text->color.a;
  }
  if (auto* particles = object().getComponent<eng::ParticleEffect>()) particles->startColor = c.withAlpha(alpha);
  if (auto* image = object().getComponent<eng::CanvasImage>()) image->color = c.withAlpha(image->color.a);
  // Shared on purpose: every line that uses this material takes the new hue with it.
  if (auto* line = object().getComponent<eng::LineRenderer>(); line && line->material)
    line->material->setColor(c.withAlpha(line->material->color().a));
}

}  // namespace ember
