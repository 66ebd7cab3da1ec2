// The seeded generator's sequences for the seeds that levels were generated with, and the grid steps.

#include "game/framework/GridPos.h"
#include "game/framework/MathUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace ember::test {
namespace {

// Fixed draws pin the random generator to exact results, and further checks cover its range limits
// and the neighbour steps of GridPos. The generator's state is shared through static calls, so
// each random test seeds it with InitState before drawing.
struct SequenceCase {
  std::uint32_t seed;
  std::int32_t from, to;
  std::vector<std::int32_t> expected;
};

TEST(MathUtils, SeedsGiveTheirKnownSequences) {
  const std::vector<SequenceCase> cases = {
      {1, 0, 100, {0, 1, 61, 7, 55, 17}},
      {12345, 0, 100, {77, 39, 65, 45, 16, 76}},
      {0, 0, 100, {0, 0, 0, 0}},  // seed 0 stays 0: every draw is the lower end
      {0, -9, 9, {-9, -9}},
      {7, -5, 5, {-5, -4, 4}},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + " in [" + std::to_string(c.from) + ", " + std::to_string(c.to) +
                 ")");
    MathUtils::InitState(c.seed);
    std::vector<std::int32_t> got;
    // Draws must be taken in order, since each one advances the state. The upper end is excluded:
    // seed 7 in [-5, 5) can reach 4 but not 5.
    for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(MathUtils::GetRandom(c.from, c.to));
    EXPECT_EQ(got, c.expected);
  }
  MathUtils::InitState(0);
  EXPECT_EQ(MathUtils::State(), 0u);
}

TEST(MathUtils, EmptyRangeGivesItsStartAndStillAdvances) {
  MathUtils::InitState(1);
  const std::uint32_t before = MathUtils::State();
  EXPECT_EQ(MathUtils::GetRandom(42, 42), 42);
  // An empty range still uses up one step, so later draws keep their place in the sequence.
  EXPECT_EQ(MathUtils::State(), MathUtils::Advance(before));
}

TEST(MathUtils, FullIntRangeStaysInsideIt) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  // hi - lo is 4294967295, which does not fit in a signed 32-bit width.
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  MathUtils::InitState(12345);
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t v = MathUtils::GetRandom(lo, hi);
    ASSERT_GE(v, lo);
    ASSERT_LT(v, hi);
  }
}

TEST(GridPos, StepsMoveOneCellAndIgnoreTheReactorBounds) {
  const GridPos p{0, 3};
  EXPECT_EQ(p.Up(), (GridPos{0, 4}));
  EXPECT_EQ(p.Down(), (GridPos{0, 2}));
  EXPECT_EQ(p.Left(), (GridPos{-1, 3}));
  EXPECT_EQ(p.Right(), (GridPos{1, 3}));
}

}  // namespace
}  // namespace ember::test
