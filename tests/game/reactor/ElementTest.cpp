// Piles: gains held to 2^31-1 (a doubling reports its real gain), and a split forced on a pile
// that cannot split, which is logged and still made.

#include "tests/game/reactor/ReactorBoard.h"

#include "game/progression/Energy_Overflow.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ember::test {
namespace {

// This is the ceiling for one pile, 2147483647, the largest value an std::int32_t can hold. A
// plain doubling of any pile from 2^30 upward would pass it.
constexpr std::int32_t kMax = Element::kMaxValue;

// The handler returns what the pile really gained, not what the factor asked for. Doubling 2^30
// would give 2^31, one too many, so the pile stops at 2^31-1 and the gain is 1073741823. Factors
// of 0 and -1 leave the pile of 5 alone instead of emptying or negating it.
TEST(ElementGain, MultiplyingIsHeldToTheLargestPileAndReportsTheRealGain) {
  ReactorBoard board;
  const struct {
    std::int32_t pile, mul, after, gain;
  } cases[] = {
      {3, 2, 6, 3}, {0, 2, 0, 0},  {kMax, 2, kMax, 0}, {1 << 30, 2, kMax, kMax - (1 << 30)},
      {5, 0, 5, 0}, {5, -1, 5, 0}, {7, 1, 7, 0},       {1000, 3000000, kMax, kMax - 1000},
  };
  Element* e = board.map().GetElement({3, 3});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pile) + " x " + std::to_string(c.mul));
    // Resetting the one shared pile here keeps the rows independent of each other.
    e->SetModel(c.pile);
    EXPECT_EQ(e->ElementFusionMulHandler(c.mul), c.gain);
    EXPECT_EQ(e->Value(), c.after);
  }
}

// The first particle takes the pile from 2^31-2 to 2^31-1. The second must neither wrap it to a
// negative number nor change it.
TEST(ElementGain, OneMoreParticleOnAFullPileIsDropped) {
  ReactorBoard board;
  Element* e = board.map().GetElement({3, 3});
  e->SetModel(kMax - 1);
  e->ElementFusionHandler();
  e->ElementFusionHandler();
  EXPECT_EQ(e->Value(), kMax);
}

// (6,3) is an edge slot without a pile, so nothing is multiplied and the gain is 0. One particle
// goes to the container, whatever the factor.
TEST(ElementGain, MultiplyingOntoTheEdgeSendsTheParticleOut) {
  ReactorBoard board;
  const int before = board.world().container().Value();
  EXPECT_EQ(board.map().MulFusionOneGrid_V2({0, 3}, {6, 3}, 2), 0);
  EXPECT_EQ(board.messages(), std::vector<std::string>{"ElementOverflow 0,3 6,3"});
  // The min covers a container already at its threshold, where the extra particle adds nothing.
  EXPECT_EQ(board.world().container().Value(), std::min(before + 1, board.world().container().Threshold()));
  // An inner cell whose pile was taken away gives the same 0 as the edge.
  board.map().SetElement({2, 2}, nullptr);
  EXPECT_EQ(board.map().MulFusionOneGrid_V2({0, 2}, {2, 2}, 2), 0) << "no pile there";
}

// Each note records the pile and the number of split messages sent so far. A pile of 5 loses 4, so
// the split hook sees 1 with no message yet, and the after hook sees 1 with the message out.
TEST(ElementSplit, TheHooksRunBeforeDuringAndAfterTheSplit) {
  ReactorBoard board;
  Element* e = board.map().GetElement({3, 3});
  e->SetModel(5);
  std::vector<std::string> calls;
  const auto note = [&](const char* name) {
    return [&calls, &board, e, name] {
      calls.push_back(std::string(name) + " " + std::to_string(e->Value()) + " " +
                      std::to_string(board.messages({"ElementFissionEvent"}).size()));
    };
  };
  e->OnBeforeElementFission.add(note("before"));
  e->OnElementFission.add(note("split"));
  e->OnAfterElementFission.add(note("after"));
  e->OnEnergyOverflow.add(note("overflow"));
  board.clearMessages();
  e->ElementFissionHandler(board.map().Context());
  EXPECT_EQ(calls, (std::vector<std::string>{"before 5 0", "split 1 0", "after 1 1"}));
  calls.clear();
  board.clearMessages();
  // The overflow handler raises its own list and no split hook, and leaves the pile at 1.
  e->EnergyOverflowHandler();
  EXPECT_EQ(calls, std::vector<std::string>{"overflow 1 0"});
}

TEST(ElementSplit, ACellKnowsAPileWasPutIn) {
  ReactorBoard board;
  EXPECT_TRUE(board.map().GetGrid({3, 3})->IsElementFilled);
  EXPECT_FALSE(board.map().GetGrid({0, 3})->IsElementFilled);
  EXPECT_TRUE(board.map().pluginRoot) << "the template gives the map its plugin root";
}

// The split takes its four particles without a floor at zero: 2 - 4 = -2.
TEST(ElementSplit, APileThatCannotSplitIsLoggedAndSplitAnyway) {
  ReactorBoard board;
  Element* e = board.map().GetElement({3, 3});
  e->SetModel(2);
  e->ElementFissionHandler(board.map().Context());
  EXPECT_EQ(e->Value(), -2);
  EXPECT_TRUE(board.world().game().logContains("已经检查过分裂，但不能分裂的元素进入了分裂流程"));
}

}  // namespace
}  // namespace ember::test
