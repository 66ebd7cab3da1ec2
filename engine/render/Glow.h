// Glow: white round images made in code for glowing particles: a disc with a soft one-pixel edge
// and, around it, a halo fading to nothing. Tinted by the vertex colour when drawn. Cached per
// size in whole pixels, so a frame of many balls shares a few images. Main thread only.
#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace eng::Glow {

// A (2 * (radius + halo) + 2)-pixel square image; the disc is opaque, the halo holds near
// haloAlpha by the disc and falls off to 0 at its rim. Radius and halo in pixels, rounded.
std::shared_ptr<const Image> image(float radius, float halo, float haloAlpha = 0.35f);
void clearCache();

}  // namespace eng::Glow
