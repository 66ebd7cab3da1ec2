// ParticleEffect: a minimal particle effect drawing its live particles as glowing balls: a halo
// and a disc in the start colour and a pale highlight at the centre. Particles sit at fixed local
// offsets (one at the object by default); whoever moves them moves the object. The start colour
// can be read and written at any time and shows from the next draw.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Palette.h"

#include <string_view>
#include <vector>

namespace eng {

class ParticleEffect final : public Drawable {
 public:
  static constexpr std::string_view kTypeName = "ParticleEffect";

  Color startColor = Palette::bright;
  float startSize = 0.2f;               // world units, the disc's diameter
  float glow = 0.8f;                    // halo width as a multiple of the disc's radius; 0 = none
  float highlight = 0.5f;               // pale centre's radius as a part of the disc's; 0 = none
  std::vector<Vec3> particles{Vec3{}};  // local offsets of the live particles

  void emit(DrawContext& ctx) const override;
};

}  // namespace eng
