// Tessellate: mitred strokes, fans, dash patterns and the outlines of the shape kit.

#include "engine/render/Tessellate.h"

#include <algorithm>
#include <cmath>

namespace eng::tessellate {

namespace {
// Turns outlines into triangles and rectangles appended to draw commands. Outline builders return
// plain point lists, which the stroke and fill functions accept; dashes cuts a list into shorter
// open pieces that can be stroked one by one. Commands may already hold geometry, so new indices
// are offset by the vertex count found on entry. Loops are given without repeating the first
// point, though the stroke functions also cope with a repeated one.
constexpr float kPi = 3.14159265358979f;
constexpr float kSamePoint = 1e-4f;  // pixels; closer points are one point

Vec2 normalized(Vec2 v) {
  const float l = v.length();
  return l > 0 ? v / l : Vec2{0, 0};
}
Vec2 perpendicular(Vec2 d) { return {-d.y, d.x}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Compares each point with the last one kept, so every remaining segment between neighbours has a
// usable direction. For a loop, an end point lying on the start is dropped too, since the closing
// segment is added by the callers.
std::vector<Vec2> distinctPoints(std::span<const Vec2> points, bool loop) {
  std::vector<Vec2> p;
  for (Vec2 q : points)
    if (p.empty() || (q - p.back()).length() > kSamePoint) p.push_back(q);
  if (loop && p.size() > 1 && (p.front() - p.back()).length() <= kSamePoint) p.pop_back();
  return p;
}

// The offset from a joint to its left edge: along the bisector of the two segment normals.
Vec2 miterOffset(Vec2 dIn, Vec2 dOut, float halfWidth) {
  const Vec2 nIn = perpendicular(dIn), nOut = perpendicular(dOut);
  const Vec2 sum = nIn + nOut;
  if (sum.length() < 1e-3f) return nOut * halfWidth;  // a full turn back: no sensible mitre
  const Vec2 m = normalized(sum);
  // Dividing by the cosine between bisector and normal keeps the stroke's width constant through
  // the turn: at a right angle with half width 2 the offset is 2 / 0.707 = 2.83. Sharp turns would
  // send it towards infinity, so kMiterLimit caps it.
  const float len = std::min(halfWidth / std::max(dot(m, nOut), 1e-3f), kMiterLimit * halfWidth);
  return m * len;
}
}  // namespace

// Adds two vertices per point, left then right of the line, and joins neighbouring pairs with
// quads. Neighbouring quads share their joint's vertices, so they meet without gap or overlap.
void stroke(DrawCommand& out, std::span<const Vec2> points, bool loop, float width, Color color) {
  const std::vector<Vec2> p = distinctPoints(points, loop);
  const std::size_t n = p.size();
  if (n < 2 || !(width > 0)) return;
  // Two points cannot enclose anything; as a loop the line would only run back over itself.
  loop = loop && n > 2;
  const float hw = width / 2;
  const std::size_t segments = loop ? n : n - 1;
  std::vector<Vec2> dir(segments);
  for (std::size_t i = 0; i < segments; ++i) dir[i] = normalized(p[(i + 1) % n] - p[i]);

  const int base = static_cast<int>(out.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Open ends are cut square to their segment. Other points take the bisector of the segments
    // before and after; in a loop of 4, point 0 uses dir[3] and dir[0].
    Vec2 offset;
    if (!loop && i == 0)
      offset = perpendicular(dir[0]) * hw;
    else if (!loop && i == n - 1)
      offset = perpendicular(dir[segments - 1]) * hw;
    else
      offset = miterOffset(dir[(i + segments - 1) % segments], dir[i % segments], hw);
    out.vertices.push_back({p[i] + offset, color, {}});
    out.vertices.push_back({p[i] - offset, color, {}});
  }
  for (std::size_t s = 0; s < segments; ++s) {
    // Point s owns vertices 2s and 2s + 1 after base. The modulo closes a loop: with 4 points,
    // segment 3 joins vertices 6 and 7 to 0 and 1.
    const int a = base + static_cast<int>(2 * s), b = base + static_cast<int>(2 * ((s + 1) % n));
    for (int i : {a, b, b + 1, a, b + 1, a + 1}) out.indices.push_back(i);
  }
}

// Sends horizontal and vertical segments to one command as plain rectangles and slanted ones to
// the other as two-point strokes, which end flat at their points.
void strokeAsRects(DrawCommand& rects, DrawCommand& others, std::span<const Vec2> points, bool loop, float width,
                   Color color) {
  const std::vector<Vec2> p = distinctPoints(points, loop);
  const std::size_t n = p.size();
  if (n < 2 || !(width > 0)) return;
  const float hw = width / 2;
  const std::size_t segments = (loop && n > 2) ? n : n - 1;
  const bool closed = loop && n > 2;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % n];
    // Joints get a square end half the width long (closing a right angle); open ends stay flat,
    // so dashes keep their length.
    const float extA = (closed || i > 0) ? hw : 0, extB = (closed || i + 1 < segments) ? hw : 0;
    if (std::fabs(a.y - b.y) < kSamePoint) {
      // Each extension belongs to an end point, so it changes sides with the direction: from x 10
      // to x 2 with both extensions 1, the rectangle spans 1 to 11.
      const float x0 = a.x < b.x ? a.x - extA : b.x - extB, x1 = a.x < b.x ? b.x + extB : a.x + extA;
      rects.addRect(x0, a.y - hw, x1 - x0, width, color);
    } else if (std::fabs(a.x - b.x) < kSamePoint) {
      const float y0 = a.y < b.y ? a.y - extA : b.y - extB, y1 = a.y < b.y ? b.y + extB : a.y + extA;
      rects.addRect(a.x - hw, y0, width, y1 - y0, color);
    } else {
      const Vec2 two[] = {a, b};
      stroke(others, two, false, width, color);
    }
  }
}

// Fans out from the first point, so 5 points give 3 triangles. A concave outline would be filled
// beyond its edges.
void fillConvex(DrawCommand& out, std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  const int base = static_cast<int>(out.vertices.size());
  for (Vec2 q : points) out.vertices.push_back({q, color, {}});
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    for (int k : {0, i, i + 1}) out.indices.push_back(base + k);
}

std::vector<std::vector<Vec2>> dashes(std::span<const Vec2> points, bool loop, float dash, float gap) {
  std::vector<Vec2> p(points.begin(), points.end());
  // Repeating the first point makes the closing side an ordinary segment.
  if (loop && p.size() > 2) p.push_back(p.front());
  if (p.size() < 2 || !(dash > 0)) return {};
  if (!(gap > 0)) return {p};  // no gaps: one solid piece
  std::vector<std::vector<Vec2>> out;
  bool on = true;
  float left = dash;  // of the current dash or gap
  std::vector<Vec2> current{p.front()};
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const Vec2 a = p[i], b = p[i + 1];
    const float len = (b - a).length();
    if (len <= 0) continue;
    const Vec2 d = (b - a) / len;
    float pos = 0;
    while (len - pos > left) {
      pos += left;
      const Vec2 q = a + d * pos;
      if (on) {
        current.push_back(q);
        out.push_back(std::move(current));
        current.clear();
      } else {
        current = {q};
      }
      on = !on;
      left = on ? dash : gap;
    }
    // The unused length passes to the next segment: a dash of 4 that starts 3 before a corner runs
    // 1 beyond it.
    left -= len - pos;
    if (on) current.push_back(b);  // the dash turns the corner with the outline
  }
  // The last dash may be shorter than the others, and on a loop it is not joined to the first. A
  // lone start point, left when all points coincide, gives no piece.
  if (on && current.size() >= 2) out.push_back(std::move(current));
  return out;
}

std::vector<Vec2> cutCornerRect(Vec2 centre, Vec2 size, float cut, unsigned corners) {
  const float x0 = centre.x - size.x / 2, x1 = centre.x + size.x / 2;
  const float y0 = centre.y - size.y / 2, y1 = centre.y + size.y / 2;
  // Half the shorter side is the limit, where two cuts meet: a 10x6 rectangle asked for a cut of 5
  // gets 3.
  const float c = std::clamp(cut, 0.0f, std::min(size.x, size.y) / 2);
  std::vector<Vec2> out;
  // Each cut corner adds its two points in walking order, so the outline never crosses itself. The
  // bits 1, 2, 4 and 8 follow the same walk, starting at (x0, y0).
  auto corner = [&](unsigned bit, Vec2 at, Vec2 first, Vec2 second) {
    if ((corners & bit) && c > 0) {
      out.push_back(first);
      out.push_back(second);
    } else {
      out.push_back(at);
    }
  };
  corner(1, {x0, y0}, {x0, y0 + c}, {x0 + c, y0});
  corner(2, {x1, y0}, {x1 - c, y0}, {x1, y0 + c});
  corner(4, {x1, y1}, {x1, y1 - c}, {x1 - c, y1});
  corner(8, {x0, y1}, {x0 + c, y1}, {x0, y1 - c});
  return out;
}

// Covers the shape with pieces that touch but do not overlap, so a translucent colour is not laid
// down twice. Rectangles and corner triangles go to separate commands.
void fillCutCornerRect(DrawCommand& rects, DrawCommand& tris, Vec2 centre, Vec2 size, float cut, unsigned corners,
                       Color color) {
  const float x0 = centre.x - size.x / 2, x1 = centre.x + size.x / 2;
  const float y0 = centre.y - size.y / 2, y1 = centre.y + size.y / 2;
  const float c = std::clamp(cut, 0.0f, std::min(size.x, size.y) / 2);
  if (!(size.x > 0 && size.y > 0)) return;
  // A corner whose bit is unset counts as a cut of 0, so its band runs out to the full side.
  const float tl = (corners & 1) ? c : 0, tr = (corners & 2) ? c : 0, br = (corners & 4) ? c : 0,
              bl = (corners & 8) ? c : 0;
  // Three bands: the top one between the top corners' cuts, the middle full width, the bottom one
  // between the bottom corners' cuts; each corner's cut leaves a right triangle beside its band.
  const float top = std::max(tl, tr), bottom = std::max(bl, br);
  auto tri = [&](Vec2 a, Vec2 b, Vec2 d) {
    const int base = static_cast<int>(tris.vertices.size());
    for (Vec2 p : {a, b, d}) tris.vertices.push_back({p, color, {}});
    for (int k : {0, 1, 2}) tris.indices.push_back(base + k);
  };
  auto band = [&](float ya, float yb, float leftCut, float rightCut, bool atTop) {
    // Rows ya..yb; a corner with a smaller cut than the band's height fills straight down to it.
    if (yb <= ya) return;
    const float h = yb - ya;
    const float l = leftCut, r = rightCut;  // the cuts beside this band
    // With only the (x0, y0) corner cut by 2 on a width of 10, this is 8 wide and 2 high, and one
    // triangle fills the rest of the band.
    rects.addRect(x0 + l, ya, (x1 - r) - (x0 + l), h, color);
    if (l > 0) {
      if (atTop)
        tri({x0, y0 + l}, {x0 + l, y0}, {x0 + l, y0 + l});
      else
        tri({x0, y1 - l}, {x0 + l, y1 - l}, {x0 + l, y1});
      if (l < h) rects.addRect(x0, atTop ? ya + l : ya, l, h - l, color);
    }
    if (r > 0) {
      if (atTop)
        tri({x1 - r, y0}, {x1, y0 + r}, {x1 - r, y0 + r});
      else
        tri({x1 - r, y1 - r}, {x1, y1 - r}, {x1 - r, y1});
      if (r < h) rects.addRect(x1 - r, atTop ? ya + r : ya, r, h - r, color);
    }
  };
  band(y0, y0 + top, tl, tr, true);
  // Skipped when the cuts use up the height, as with cuts of 3 at top and bottom of a height of 6.
  if (y1 - bottom > y0 + top) rects.addRect(x0, y0 + top, x1 - x0, (y1 - bottom) - (y0 + top), color);
  band(y1 - bottom, y1, bl, br, false);
}

// The first point lies at angle 0 and is not repeated at the end, so a stroke needs loop set to
// close it. Radius 2 with 4 segments gives about (2, 0), (0, 2), (-2, 0) and (0, -2) around the
// centre; fewer than 3 segments become 3.
std::vector<Vec2> circle(Vec2 centre, float radius, int segments) {
  std::vector<Vec2> out;
  segments = std::max(segments, 3);
  out.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

}  // namespace eng::tessellate
