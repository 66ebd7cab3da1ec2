// Tessellate: strokes, dash patterns and cut-corner outlines in layout pixels.

#include "engine/render/Tessellate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

float pieceLength(const std::vector<Vec2>& piece) {
  float l = 0;
  for (std::size_t i = 1; i < piece.size(); ++i) l += (piece[i] - piece[i - 1]).length();
  return l;
}

TEST(Tessellate, StrokeOfARightAngleHasAMitredOuterCorner) {
  DrawCommand cmd;
  const Vec2 pts[] = {{0, 0}, {10, 0}, {10, 10}};
  tessellate::stroke(cmd, pts, false, 2, {});
  ASSERT_EQ(cmd.vertices.size(), 6u);  // two a point
  EXPECT_EQ(cmd.indices.size(), 12u);  // two triangles a segment
  // The corner's two edge points sit on the diagonal, one half-width off each edge.
  const Vec2 a = cmd.vertices[2].position, b = cmd.vertices[3].position;
  EXPECT_NEAR(std::fabs(a.x - 10), 1, 1e-4);
  EXPECT_NEAR(std::fabs(a.y), 1, 1e-4);
  EXPECT_NEAR(std::fabs(b.x - 10), 1, 1e-4);
  EXPECT_NEAR(std::fabs(b.y), 1, 1e-4);
}

TEST(Tessellate, StrokeEdgeCasesDrawNothingOrClose) {
  struct Case {
    const char* what;
    std::vector<Vec2> points;
    bool loop;
    float width;
    std::size_t triangles;
  };
  const Case cases[] = {
      {"one point", {{1, 1}}, false, 2, 0},
      {"repeated point", {{1, 1}, {1, 1}}, false, 2, 0},
      {"zero width", {{0, 0}, {5, 0}}, false, 0, 0},
      {"loop of a square closes", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true, 1, 8},
      {"loop given closed is not doubled", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, true, 1, 8},
      {"a turn straight back stays finite", {{0, 0}, {5, 0}, {0, 0.00001f}}, false, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawCommand cmd;
    tessellate::stroke(cmd, c.points, c.loop, c.width, {});
    EXPECT_EQ(cmd.indices.size() / 3, c.triangles);
    for (const Vertex& v : cmd.vertices) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
  }
}

TEST(Tessellate, DashesFollowThePatternAroundCorners) {
  const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const auto pieces = tessellate::dashes(square, true, 3, 1);  // 40 px of outline, period 4
  ASSERT_EQ(pieces.size(), 10u);
  for (const auto& p : pieces) EXPECT_NEAR(pieceLength(p), 3, 1e-4);
  EXPECT_EQ(pieces[2].size(), 3u);  // the third dash (8..11) turns the first corner
}

TEST(Tessellate, DashesWithoutGapIsOneSolidPiece) {
  const Vec2 line[] = {{0, 0}, {10, 0}};
  EXPECT_EQ(tessellate::dashes(line, false, 3, 0).size(), 1u);
  EXPECT_TRUE(tessellate::dashes(line, false, 0, 2).empty());
}

TEST(Tessellate, CutCornerRectCutsOnlyTheMaskedCorners) {
  const auto square = tessellate::cutCornerRect({0, 0}, {10, 6}, 2, 0);
  EXPECT_EQ(square.size(), 4u);
  const auto oneCut = tessellate::cutCornerRect({0, 0}, {10, 6}, 2, 4);  // bottom-right (y down)
  ASSERT_EQ(oneCut.size(), 5u);
  EXPECT_EQ(oneCut[2], (Vec2{5, 1}));
  EXPECT_EQ(oneCut[3], (Vec2{3, 3}));
  const auto clamped = tessellate::cutCornerRect({0, 0}, {10, 6}, 50, 15);  // cut no deeper than half the short side
  for (Vec2 p : clamped) EXPECT_TRUE(std::fabs(p.x) <= 5 && std::fabs(p.y) <= 3);
}

}  // namespace
}  // namespace eng
