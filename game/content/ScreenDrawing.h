// ScreenDrawing: the small drawing helpers the page templates share: layout pixels to world units,
// cut-corner frames, texts, polylines and line-icon sprites. Used inside template builders only.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/FrameRenderer.h"
#include "engine/text/TextRenderer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class LineRenderer;
class Object;
class SpriteRenderer;
}  // namespace eng

namespace ember::draw {

float px(float pixels);
eng::Vec2 sizePx(eng::Vec2 pixels);
eng::Vec3 localPx(float x, float y);  // layout pixels relative to a parent, y down
// A new empty object under parent at that layout pixel of the screen.
eng::Object* at(const char* name, eng::Object* parent, eng::Vec2 layoutPx);

eng::FrameRenderer* frame(eng::Object* object, eng::Vec2 sizePixels, eng::Color line, eng::Color fill, int order,
                          unsigned corners = eng::FrameRenderer::kBottomRight, float cutPixels = 14,
                          float linePixels = 2);
eng::TextRenderer* text(eng::Object* parent, const char* name, std::string content, float emPixels, eng::Color color,
                        int order, eng::HAlign align = eng::HAlign::Center);
// A polyline in layout pixels relative to its object (y down).
eng::LineRenderer* line(eng::Object* parent, const char* name, const std::vector<eng::Vec2>& pointsPx,
                        float widthPixels, eng::Color color, int order, bool loop = false);
// A sprite sized to sizePixels (the line icons are 64-pixel SVGs).
eng::SpriteRenderer* sprite(eng::Object* parent, const char* name, std::string_view path, float sizePixels,
                            eng::Color color, int order);
// Points of an ellipse in layout pixels, turned by degrees.
std::vector<eng::Vec2> ellipse(eng::Vec2 centre, float rx, float ry, float turnDegrees = 0, int segments = 64);

}  // namespace ember::draw

namespace ember::draw {

// The wireframe planet of the designs: a lit rim, a soft halo, meridians and parallels, centred on
// the object, radius in layout pixels.
void wirePlanet(eng::Object* parent, float radiusPixels, int order);
// Faint stars scattered over a rectangle (layout pixels around the parent), the same every build.
void starfield(eng::Object* parent, eng::Vec2 sizePixels, int count, unsigned seed, int order);

// A control's look while a tap on it would do nothing: its frames and texts fade while
// cannotAct() says so and come back as they were when it no longer does. Only the look changes.
void dimWhile(eng::Object* control, std::function<bool()> cannotAct);
inline constexpr float kDimmedAlpha = 0.35f;  // of each colour's own alpha

}  // namespace ember::draw
