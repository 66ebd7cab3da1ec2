// Tessellate: turns strokes and fills in layout pixels into the triangles of a DrawCommand.
// Pure geometry, no state; used by LineRenderer and the shape kit, and by any new drawable kind.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <span>
#include <vector>

namespace eng::tessellate {

// A polyline of the given width with mitred joints (capped at kMiterLimit half-widths, then
// bevelled by shortening) and flat ends; loop joins the last point to the first. Fewer than two
// distinct points draw nothing.
void stroke(DrawCommand& out, std::span<const Vec2> points, bool loop, float width, Color color);
// The same stroke split for fast drawing: axis-aligned segments become rects (into rects, with
// square ends half the width long at joints, so right-angle corners close as a mitre would, and
// flat open ends), the others flat-ended quads (into others). For frames, whose edges are nearly all axis-aligned.
void strokeAsRects(DrawCommand& rects, DrawCommand& others, std::span<const Vec2> points, bool loop, float width,
                   Color color);
// A convex polygon as a triangle fan (concave outlines must be split by the caller).
void fillConvex(DrawCommand& out, std::span<const Vec2> points, Color color);

// Splits a polyline into dash pieces (each a two-point polyline) of dash length, gap apart,
// starting with a dash at the first point; the pattern runs on across corners.
std::vector<std::vector<Vec2>> dashes(std::span<const Vec2> points, bool loop, float dash, float gap);

// Outline of a w x h rectangle centred on centre (y down) with the given corners cut by cut
// pixels; corners is a mask: 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left.
std::vector<Vec2> cutCornerRect(Vec2 centre, Vec2 size, float cut, unsigned corners);
// The fill of cutCornerRect's outline for an axis-aligned rectangle, split for fast drawing:
// axis-aligned rect bands into rects (DrawCommand::addRect) and the cut corners' triangles into tris.
void fillCutCornerRect(DrawCommand& rects, DrawCommand& tris, Vec2 centre, Vec2 size, float cut, unsigned corners,
                       Color color);
// A circle as segments points (closed by the caller with loop = true).
std::vector<Vec2> circle(Vec2 centre, float radius, int segments);

constexpr float kMiterLimit = 4;  // half-widths

}  // namespace eng::tessellate
