// PostPass: the pass registry and the built-in scan-line and tint passes.

#include "engine/render/PostPass.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng::PostPass {

namespace {
// Draws a full-screen effect picked by the material's shader name. emit() looks the name up in one
// registry, which starts with the two built-in passes and which addShader extends or overrides,
// and the pass found appends rectangles to the context.
void scanLines(const Material& m, DrawContext& ctx) {
  const Vec2 screen = ctx.screenSize();
  const float count = m.floatOr("_ScanLineCount", kDefaultScanLineCount);
  // The negated test also turns away a NaN count, before the division and the cast to int.
  if (!(count >= 1) || m.color().a <= 0) return;
  const float period = screen.y / count;
  const float band = period / 2;  // dark half, clear half
  float offset = m.floatOr("_ScanLineOffset", 0);
  // Keeps the fraction in 0..1 for negative offsets too: -0.25 becomes 0.75.
  offset -= std::floor(offset);
  DrawCommand& cmd = ctx.begin();
  const int n = static_cast<int>(std::ceil(count)) + 1;
  // Starts one band early to fill the top edge when the offset pushes band 0 down. With period 100
  // and offset 0.75, band -1 spans -25 to 25 and is clipped to 0 to 25.
  for (int k = -1; k < n; ++k) {
    float y0 = (static_cast<float>(k) + offset) * period;
    float y1 = y0 + band;
    y0 = std::max(y0, 0.0f);
    y1 = std::min(y1, screen.y);
    if (y1 > y0) cmd.addRect(0, y0, screen.x, y1 - y0, m.color());
  }
}

void unlit(const Material& m, DrawContext& ctx) {
  if (m.color().a <= 0) return;
  ctx.begin().addRect(0, 0, ctx.screenSize().x, ctx.screenSize().y, m.color());
}

std::map<std::string, Pass, std::less<>>& passes() {
  static std::map<std::string, Pass, std::less<>> p{{"ScanLines", scanLines}, {"Unlit", unlit}};
  return p;
}
}  // namespace

void addShader(std::string name, Pass pass) { passes()[std::move(name)] = std::move(pass); }

void emit(const Material& material, DrawContext& ctx) {
  auto it = passes().find(material.shader());
  if (it == passes().end()) {
    std::string known;
    for (const auto& [name, p] : passes()) known += (known.empty() ? "" : ", ") + name;
    throw UsageError("post pass: no shader \"" + material.shader() + "\" (known: " + known +
                     "); register it with eng::PostPass::addShader");
  }
  it->second(material, ctx);
}

}  // namespace eng::PostPass
