// ParticleEffect: two textured quads a particle (halo with disc, then the highlight).

#include "engine/render/ParticleEffect.h"

#include "engine/core/Object.h"
#include "engine/render/Glow.h"

namespace eng {

namespace {
// Turns the particles into textured squares in two commands, so every highlight lies over every
// halo and disc, even where balls overlap.
constexpr float kHighlightMix = 0.35f;  // towards white

void addSquare(DrawCommand& cmd, Vec2 centre, float half, Color color) {
  const Vec2 corners[4] = {{centre.x - half, centre.y - half},
                           {centre.x + half, centre.y - half},
                           {centre.x + half, centre.y + half},
                           {centre.x - half, centre.y + half}};
  cmd.addQuad(corners, color);
}
}  // namespace

void ParticleEffect::emit(DrawContext& ctx) const {
  if (particles.empty() || startColor.a <= 0) return;
  const Object& o = object();
  const float radius = startSize * o.lossyScale().x * ctx.pixelsPerUnit() / 2;
  // Written as a negated test so that a NaN radius is refused too, along with zero and mirrored
  // scales.
  if (!(radius > 0)) return;
  auto ball = Glow::image(radius, radius * glow);
  DrawCommand& balls = ctx.begin(ball);
  // Half the image's real width, halo and spare pixels included, draws it one texel to a pixel:
  // radius 10 with glow 0.8 gives a 38-pixel image and a half of 19.
  const float ballHalf = static_cast<float>(ball->width()) / 2;
  for (const Vec3& p : particles) addSquare(balls, ctx.toPixels(o.transformPoint(p)), ballHalf, startColor);
  if (highlight <= 0) return;
  auto dot = Glow::image(radius * highlight, 0);
  // This begin() may move the command list, so balls must not be used after it.
  DrawCommand& dots = ctx.begin(dot);
  const Color pale = lerp(startColor, Color{1, 1, 1, startColor.a}, kHighlightMix);
  const float dotHalf = static_cast<float>(dot->width()) / 2;
  for (const Vec3& p : particles) addSquare(dots, ctx.toPixels(o.transformPoint(p)), dotHalf, pale);
}

}  // namespace eng
