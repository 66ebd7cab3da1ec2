// ScreenDrawing: frames, texts, lines and sprites in layout pixels.

#include "game/content/ScreenDrawing.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

#include "game/content/ReactorViewTemplates.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace ember::draw {

namespace {
// The size `sprite` assumes for each image it loads. An image with another pixel size would come
// out larger or smaller than asked for by the same ratio.
constexpr float kIconPixels = 64;  // the SVG icons' own size
}

// The reactor's scale serves all pages: 120 layout pixels are one cell pitch of 4.5 world units,
// so px(120) is 4.5 and one unit is about 26.7 pixels.
float px(float pixels) { return pixels / kWorldPixelsPerUnit; }
eng::Vec2 sizePx(eng::Vec2 pixels) { return {px(pixels.x), px(pixels.y)}; }
// Layout y runs down and world y runs up, hence the sign change. Lengths go through px or sizePx
// instead, which keep their sign.
eng::Vec3 localPx(float x, float y) { return {px(x), px(-y), 0}; }

eng::Object* at(const char* name, eng::Object* parent, eng::Vec2 layoutPx) {
  eng::Object* o = eng::createObject(name, parent);
  // Layout pixels count from the top left of a 1920x1080 screen, world units from its centre.
  // Pixel (138, 228) is 822 left of and 312 above the centre, so it becomes (-30.825, 11.7). The
  // result is a local position, so it matches the screen pixel when the parent sits unscaled at
  // the centre; under a moved parent use localPx.
  o->setLocalPosition({px(layoutPx.x - 960), px(540 - layoutPx.y), 0});
  return o;
}

eng::FrameRenderer* frame(eng::Object* object, eng::Vec2 sizePixels, eng::Color line, eng::Color fill, int order,
                          unsigned corners, float cutPixels, float linePixels) {
  auto* f = object->addComponent<eng::FrameRenderer>();
  f->size = sizePx(sizePixels);
  f->cut = px(cutPixels);
  f->corners = corners;
  // A fully transparent line colour also sets the width to zero, so callers get a fill without an
  // outline by passing alpha 0, as starfield does.
  f->lineWidth = line.a > 0 ? px(linePixels) : 0;
  f->lineColor = line;
  f->fillColor = fill;
  f->sortingOrder = order;
  return f;
}

eng::TextRenderer* text(eng::Object* parent, const char* name, std::string content, float emPixels, eng::Color color,
                        int order, eng::HAlign align) {
  // The text gets an object of its own at the parent's origin. Callers place it by positioning the
  // parent with `at`, or by moving the returned text's object afterwards.
  auto* t = eng::createObject(name, parent)->addComponent<eng::TextRenderer>();
  t->text = std::move(content);
  t->size = px(emPixels);
  t->color = color;
  t->align = align;
  t->verticalAlign = eng::VAlign::Middle;
  t->sortingOrder = order;
  return t;
}

eng::LineRenderer* line(eng::Object* parent, const char* name, const std::vector<eng::Vec2>& pointsPx,
                        float widthPixels, eng::Color color, int order, bool loop) {
  auto* l = eng::createObject(name, parent)->addComponent<eng::LineRenderer>();
  for (eng::Vec2 p : pointsPx) l->points.push_back(localPx(p.x, p.y));
  l->width = px(widthPixels);
  l->color = color;
  l->sortingOrder = order;
  l->loop = loop;
  return l;
}

eng::SpriteRenderer* sprite(eng::Object* parent, const char* name, std::string_view path, float sizePixels,
                            eng::Color color, int order) {
  eng::Object* object = eng::createObject(name, parent);
  auto* s = object->addComponent<eng::SpriteRenderer>();
  if (!path.empty()) s->sprite = eng::Sprites::load(path);
  s->color = color;
  s->sortingOrder = order;
  // A 64-pixel sprite at 100 pixels per unit, scaled to the layout size asked for.
  const float scale = px(sizePixels) / (kIconPixels / eng::Sprite::kDefaultPixelsPerUnit);
  object->setLocalScale({scale, scale, 1});
  return s;
}

// Returns segments + 1 points, the last falling on the first again, so the outline closes even
// without `loop`. A positive turn is clockwise on screen because y runs down. At least one segment
// is needed, since the angle is divided by the count.
std::vector<eng::Vec2> ellipse(eng::Vec2 centre, float rx, float ry, float turnDegrees, int segments) {
  const float turn = turnDegrees * std::numbers::pi_v<float> / 180;
  std::vector<eng::Vec2> out;
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const eng::Vec2 s{std::cos(a) * rx, std::sin(a) * ry};
    out.push_back(centre +
                  eng::Vec2{s.x * std::cos(turn) - s.y * std::sin(turn), s.x * std::sin(turn) + s.y * std::cos(turn)});
  }
  return out;
}

}  // namespace ember::draw

namespace ember::draw {

void wirePlanet(eng::Object* parent, float r, int order) {
  eng::Object* planet = eng::createObject("Planet", parent);
  const eng::Color halo = eng::Palette::bright.withAlpha(0.07f);
  // A stroke 0.12 r wide centred at 1.06 r covers the band from r to 1.12 r, so the glow starts at
  // the rim and lies outside the disc.
  line(planet, "Halo", ellipse({0, 0}, r * 1.06f, r * 1.06f), r * 0.12f, halo, order, true);
  const eng::Color grid = eng::Palette::mid.withAlpha(0.85f);
  // The turned and bulging grid lines would cross the rim here and there: held inside it.
  const float inner = r - 1.5f;
  const auto insideRim = [inner](std::vector<eng::Vec2> points) {
    for (eng::Vec2& p : points)
      if (const float d = std::sqrt(p.x * p.x + p.y * p.y); d > inner) p = p * (inner / d);
    return points;
  };
  for (int k = 1; k < 5; ++k) {  // meridians, narrowing towards the rim
    // Steps of 18 degrees give half widths of about 0.95, 0.81, 0.59 and 0.31 r. The fifth step
    // would have no width, so that meridian is drawn below as a straight line.
    const float rx = r * std::cos(static_cast<float>(k) * std::numbers::pi_v<float> / 10);
    line(planet, "Meridian", insideRim(ellipse({0, 0}, rx, r, 3)), 1.5f, grid, order + 1, true);
  }
  line(planet, "Meridian", {{0, -inner}, {0, inner}}, 1.5f, grid, order + 1);
  for (int k = -3; k <= 3; ++k) {  // parallels: the front half of flat ellipses
    const float lat = static_cast<float>(k) * std::numbers::pi_v<float> / 8;
    const float rx = r * std::cos(lat);
    std::vector<eng::Vec2> arc = ellipse({0, r * std::sin(lat)}, rx, rx * 0.12f, 3);
    // Of the 65 points the first 33 are kept, angles 0 to 180 degrees. Their sine is not negative,
    // which with y down is the lower, near half of the ellipse. The arc stays open, so it is drawn
    // without `loop`.
    arc.resize(arc.size() / 2 + 1);
    line(planet, "Parallel", insideRim(std::move(arc)), 1.5f, grid, order + 1);
  }
  line(planet, "Rim", ellipse({0, 0}, r, r), 3, eng::Palette::pale, order + 2, true);
}

namespace {

// Fades the frames and texts of its object's tree while its test holds; restores them after.
class DimWhile final : public eng::Component {
 public:
  std::function<bool()> cannotAct;

 protected:
  void onLateUpdate() override {
    const bool dim = cannotAct && cannotAct();
    // Work is done when the answer changes. Repeating the fade each frame would multiply the
    // alphas again and overwrite the remembered colours with faded ones.
    if (dim == _dimmed) return;
    _dimmed = dim;
    if (dim) {
      _frames.clear();
      _texts.clear();
      // The snapshot is taken at the moment of fading, not at build time, so it holds the colours
      // in use just then. Parts added to the tree while it is dimmed are left alone until the next
      // fade.
      collect(&object());
      for (auto& [frame, line, fill] : _frames) {
        // The remembered alpha is scaled, not replaced: 0.6 becomes 0.21, and a transparent fill
        // stays transparent.
        frame->lineColor = line.withAlpha(line.a * kDimmedAlpha);
        frame->fillColor = fill.withAlpha(fill.a * kDimmedAlpha);
      }
      for (auto& [text, color] : _texts) text->color = color.withAlpha(color.a * kDimmedAlpha);
      return;
    }
    for (auto& [frame, line, fill] : _frames)
      if (frame) {
        frame->lineColor = line;
        frame->fillColor = fill;
      }
    for (auto& [text, color] : _texts)
      if (text) text->color = color;
  }

 private:
  void collect(eng::Object* o) {
    if (auto* f = o->getComponent<eng::FrameRenderer>()) _frames.push_back({f, f->lineColor, f->fillColor});
    if (auto* t = o->getComponent<eng::TextRenderer>()) _texts.push_back({t, t->color});
    for (eng::Object* child : o->children()) collect(child);
  }

  struct FrameColours {
    eng::Ref<eng::FrameRenderer> frame;
    eng::Color line, fill;
  };
  struct TextColour {
    eng::Ref<eng::TextRenderer> text;
    eng::Color color;
  };
  bool _dimmed = false;
  std::vector<FrameColours> _frames;
  std::vector<TextColour> _texts;
};

}  // namespace

void dimWhile(eng::Object* control, std::function<bool()> cannotAct) {
  // Use it once per control: a second instance would remember colours the first had already faded.
  control->addComponent<DimWhile>()->cannotAct = std::move(cannotAct);
}

void starfield(eng::Object* parent, eng::Vec2 size, int count, unsigned seed, int order) {
  eng::Object* stars = eng::createObject("Stars", parent);
  unsigned s = seed;
  const auto next = [&s] {
    // Unsigned arithmetic wraps by definition, so overflow is part of the generator. Dropping the
    // low 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and below 1.
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    eng::Object* star = eng::createObject("Star", stars);
    star->setLocalPosition(localPx((next() - 0.5f) * size.x, (next() - 0.5f) * size.y));
    const float d = 2 + next() * 2;
    // Each star is a plain square of 2 to 4 pixels with no cut corners and no outline, its alpha
    // between 0.15 and 0.6.
    frame(star, {d, d}, {0, 0, 0, 0}, eng::Palette::pale.withAlpha(0.15f + next() * 0.45f), order, 0);
  }
}

}  // namespace ember::draw
