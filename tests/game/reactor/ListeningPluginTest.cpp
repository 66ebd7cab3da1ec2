// Plugins that act at every layer start (Plugin_1, Plugin_2) and on every split (Plugin_15,
// Plugin_18, Plugin_27, Plugin_EnergyRecycle): what they do, that they listen only while placed,
// and that a Plugin_1 taken out gives its last amount back.

#include "tests/game/reactor/ReactorBoard.h"

#include "game/levels/LevelManager.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/ReactionContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

// Each test gets its own board. The helpers call plugin hooks and splits directly, so a test can
// set the counts a hook reads without running a whole reaction.
class ListeningPlugins : public ::testing::Test {
 protected:
  ReactorBoard board;
  // The context is looked up through the board each time, because entering a level replaces the
  // map and a stored reference would point into the old one.
  ReactionContext& context() { return board.map().Context(); }
  Energy& energy() { return board.world().energy(); }
  // The slot must hold a plugin, since the pointer is dereferenced unchecked. The reference owns
  // nothing, so it is good only while something else, such as the slot, keeps the plugin.
  PluginElement_V2& plugin(GridPos slot) { return *board.map().GetGrid(slot)->PluginElement(); }
  // One split of the pile at pos, as the reaction makes it.
  void split(GridPos pos, int count) {
    // The position must be an inner cell that has a pile, because edge cells yield null here.
    // Setting the count first makes the outcome independent of earlier splits, and a split of 4
    // leaves 0.
    Element* e = board.map().GetElement(pos);
    e->SetModel(count);
    e->ElementFissionHandler(context());
  }
};

// Each layer start replaces the plugin's previous amount instead of adding to it. After 3 empty
// piles the value is base + 3, and after 5 it is base + 5, not base + 8. With 0 empty piles it is
// back at base.
TEST_F(ListeningPlugins, Plugin1ResizesTheEnergyPerSplitAtEveryLayerStart) {
  board.place({5, 6}, "Plugin_1");
  const int base = energy().FissionEnergy();
  const struct {
    int emptyPiles;
    int perSplit;
  } layers[] = {{3, base + 3}, {5, base + 5}, {0, base}};
  for (const auto& layer : layers) {
    SCOPED_TRACE(layer.emptyPiles);
    // The hook goes by the count stored in the context, not by the piles on the board, which stay
    // unchanged through this loop.
    context().SetElementZeroCount(layer.emptyPiles);
    plugin({5, 6}).NewLayerHandler(context());
    EXPECT_EQ(energy().FissionEnergy(), layer.perSplit);
  }
}

TEST_F(ListeningPlugins, Plugin1TakenOutGivesItsLastAmountBack) {
  board.place({5, 6}, "Plugin_1");
  const int base = energy().FissionEnergy();
  context().SetElementZeroCount(22);
  plugin({5, 6}).NewLayerHandler(context());
  // This must hold before the removal, or the later check against base would pass without anything
  // having been given back.
  ASSERT_EQ(energy().FissionEnergy(), base + 22);
  board.map().RemovePlugin({5, 6});
  EXPECT_EQ(energy().FissionEnergy(), base);
  board.map().RemovePlugin({5, 6});  // nothing left to give back
  EXPECT_EQ(energy().FissionEnergy(), base);
}

// Placing on a filled slot pulls the occupant out first, so the raise of 7 is withdrawn by the
// same route as a plain removal.
TEST_F(ListeningPlugins, Plugin1ReplacedInItsSlotGivesItsAmountBackToo) {
  board.place({5, 6}, "Plugin_1");
  const int base = energy().FissionEnergy();
  context().SetElementZeroCount(7);
  plugin({5, 6}).NewLayerHandler(context());
  board.place({5, 6}, "Plugin_Plug");
  EXPECT_EQ(energy().FissionEnergy(), base);
}

// The Plug raises the pile of 3 at (1,3) to 4, which splits and empties it. The end of the
// reaction does not withdraw the raise, which stays as the last layer start left it.
TEST_F(ListeningPlugins, Plugin1KeepsItsAmountWhenTheReactionEnds) {
  board.lay("0,0,0,0,0/0,0,0,0,0/3,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_Plug");
  board.place({5, 6}, "Plugin_1");
  const int base = energy().FissionEnergy();
  board.react();
  EXPECT_EQ(energy().FissionEnergy(), base + 25) << "the last layer started with 25 empty piles";
}

// The plugin gives back the 5 it asked for, not the 2 that took effect: 12 + 5 = 17 is held to 14,
// and 14 - 5 = 9, which is below the starting 12.
TEST(Plugin1Clamp, TheUndoGoesThroughTheCappedSetter) {
  GameSceneSettings settings;
  // The cap has to be set before the board is built, because the settings are handed to its
  // constructor.
  settings.fissionEnergyCap = 14;  // the run starts at 12 per split
  ReactorBoard board(settings);
  board.place({5, 6}, "Plugin_1");
  ReactionContext& context = board.map().Context();
  context.SetElementZeroCount(5);
  board.map().GetGrid({5, 6})->PluginElement()->NewLayerHandler(context);
  ASSERT_EQ(board.world().energy().FissionEnergy(), 14);
  board.map().RemovePlugin({5, 6});
  EXPECT_EQ(board.world().energy().FissionEnergy(), 9) << "14 - 5: the cap had cut the raise";
}

// Unlike Plugin_1, this one pays into the stored energy and leaves the energy per split alone. In
// the message the first number is the change and the second the new total.
TEST_F(ListeningPlugins, Plugin2AddsTheEmptyPilesAsEnergyAtEveryLayerStart) {
  board.place({1, 0}, "Plugin_2");
  const int before = energy().Value();
  context().SetElementZeroCount(4);
  board.clearMessages();
  plugin({1, 0}).NewLayerHandler(context());
  EXPECT_EQ(board.messages(), Strings{"EnergyChangeEvent 4 " + std::to_string(before + 4) + " 500"});
}

// The slot (0,2) shares its row with piles at y 2. The rows build on each other, since the
// container is not emptied between them: (4,3) adds nothing, (4,2) adds 2, (1,2) would make 4 but
// is held to 3, and (2,5) leaves it at 3.
TEST_F(ListeningPlugins, Plugin15FillsTheContainerForSplitsInItsRowOrColumn) {
  board.place({0, 2}, "Plugin_15");  // reactive value 3: threshold 3; Arg1 2
  Energy_Overflow& container = board.world().container();
  const struct {
    GridPos pile;
    int value;
  } splits[] = {{{4, 3}, 0}, {{4, 2}, 2}, {{1, 2}, 3}, {{2, 5}, 3}};
  for (const auto& s : splits) {
    SCOPED_TRACE(std::to_string(s.pile.x) + "," + std::to_string(s.pile.y));
    board.clearMessages();
    split(s.pile, 4);
    EXPECT_EQ(container.Value(), s.value) << "held to the threshold";
    // This fill is silent: the container gains without an overflow or fire count message, even
    // when it reaches its threshold.
    EXPECT_TRUE(board.messages({"Evt_EnergyContainerActiveCountChange", "ElementOverflow"}).empty());
  }
}

// From (6,2) the line runs toward lower x. The cells (5,2) and (4,2) are nearer but empty, so the
// pile of 1 at (3,2) receives everything: 1 + 42 = 43.
TEST_F(ListeningPlugins, Plugin18EmitsFortyTwoOnTheFortySecondSplit) {
  board.lay("0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,1,0,0/0,0,0,0,4");
  board.place({6, 2}, "Plugin_18");
  // Starting the count at 40 puts the next two splits at 41 and 42 without making forty real ones
  // first.
  context().SetFissionCount(40);
  split({5, 1}, 4);  // the 41st: nothing
  EXPECT_EQ(board.map().GetElement({3, 2})->Value(), 1);
  board.clearMessages();
  split({5, 1}, 4);  // the 42nd
  EXPECT_EQ(board.map().GetElement({3, 2})->Value(), 43);
  EXPECT_EQ(board.messages({"FissionElementMoveEvent"}), Strings(42, "FissionElementMoveEvent 6,2 3,2"));
  EXPECT_EQ(board.messages({"PluginElementGiveBackEvent"}),
            Strings{"PluginElementGiveBackEvent Plugin_18 6,2 1 3,2=42"});
  // Its particles come inside the split, before the split's own message.
  const Strings all = board.messages({"PluginElementGiveBackEvent", "ElementFissionEvent"});
  EXPECT_EQ(all.back(), "ElementFissionEvent 5,1");
}

// Every pile stands one short of splitting, so the single particle from the Plug at (1,3) sets off
// a chain long enough to pass the 42nd split.
TEST_F(ListeningPlugins, Plugin18ActsOnceInAReactionOfManySplits) {
  board.lay("3,3,3,3,3/3,3,3,3,3/3,3,3,3,3/3,3,3,3,3/3,3,3,3,3");
  board.place({0, 3}, "Plugin_Plug");
  board.place({6, 2}, "Plugin_18");
  board.world().idle();
  board.clearMessages();
  board.react();
  const Strings all = board.messages();
  std::size_t splits = 0;
  // The list size stands for "not found". If the 42nd split never came, the range check below
  // would stop the test before an iterator is formed.
  std::size_t fortySecond = all.size();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The counter moves only on lines that start with the split trigger, because the && skips the
    // increment for the others. The index is kept just once, when the count is exactly 42.
    if (all[i].rfind("Evt_Trigger_Fission ", 0) == 0 && ++splits == 42) fortySecond = i;
  }
  ASSERT_GT(splits, 42u) << "the board must split past the 42nd";
  // The slice below ends at fortySecond + 45, so the list must reach that far for the iterators to
  // be valid.
  ASSERT_LE(fortySecond + 45, all.size());
  // Inside the 42nd split, (3,2): forty-two particles one at a time to the first pile of its
  // line, its report, then the split's own message.
  const Strings inside(all.begin() + static_cast<std::ptrdiff_t>(fortySecond) + 1,
                       all.begin() + static_cast<std::ptrdiff_t>(fortySecond) + 45);
  Strings expected(42, "FissionElementMoveEvent 6,2 5,2");
  expected.push_back("PluginElementGiveBackEvent Plugin_18 6,2 1 5,2=42");
  expected.push_back("ElementFissionEvent 3,2");
  EXPECT_EQ(inside, expected);
  const Strings gives = board.messages({"PluginElementGiveBackEvent"});
  EXPECT_EQ(std::count_if(gives.begin(), gives.end(),
                          [](const std::string& line) { return line.find(" Plugin_18 ") != std::string::npos; }),
            1);
  // Its pile joined the next layer's tests ahead of the split pile and of the flights' landings.
  const Strings order = board.messages({"NextLayerEvent", "ElementFissionEvent"});
  // The first split message after the start of layer 8 shows which pile was tested first in that
  // layer.
  const auto layer8 = std::find(order.begin(), order.end(), "NextLayerEvent 8");
  // Both parts guard the dereference below: the layer must exist, and something must follow it.
  ASSERT_TRUE(layer8 != order.end() && layer8 + 1 != order.end());
  EXPECT_EQ(*(layer8 + 1), "ElementFissionEvent 5,2");
}

// The bonus starts at piles of 5 and equals the pile before it split. A pile of 6 pays 6, not the
// 2 that remain afterwards.
TEST_F(ListeningPlugins, Plugin27PaysBigSplitsTheirCountBefore) {
  board.place({2, 6}, "Plugin_27");
  const struct {
    int pile;
    std::size_t bonuses;
  } cases[] = {{4, 0}, {5, 1}, {6, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pile);
    const int before = energy().Value();
    board.clearMessages();
    split({3, 3}, c.pile);
    const Strings changes = board.messages({"EnergyChangeEvent"});
    ASSERT_EQ(changes.size(), 1 + c.bonuses) << "the split's own energy, then the bonus";
    if (c.bonuses) {
      // Searching backward from position 0 tests for a prefix. The space after the number keeps a
      // 5 from matching 50.
      EXPECT_EQ(changes.back().rfind("EnergyChangeEvent " + std::to_string(c.pile) + " ", 0), 0u);
    }
    EXPECT_EQ(energy().Value(), before + energy().FissionEnergy() + static_cast<int>(c.bonuses) * c.pile);
  }
}

// The split pays its own energy first and the plugin's 3 comes as a second change, so the last
// message is the plugin's.
TEST_F(ListeningPlugins, EnergyRecycleAddsItsArgumentOnEverySplit) {
  board.place({4, 0}, "Plugin_EnergyRecycle");  // Arg1 3
  board.clearMessages();
  split({1, 1}, 4);
  const Strings changes = board.messages({"EnergyChangeEvent"});
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes.back().rfind("EnergyChangeEvent 3 ", 0), 0u);
}

// One slot on each edge is used, and all four listeners are in place before the first is removed.
// A listener left behind would add a second energy message to the split.
TEST_F(ListeningPlugins, SplitListenersStopListeningWhenTakenOut) {
  for (GridPos slot : {GridPos{4, 0}, GridPos{2, 6}, GridPos{0, 2}, GridPos{6, 2}})
    board.place(slot, "Plugin_EnergyRecycle");
  for (GridPos slot : {GridPos{4, 0}, GridPos{2, 6}, GridPos{0, 2}, GridPos{6, 2}}) board.map().RemovePlugin(slot);
  board.clearMessages();
  split({1, 1}, 6);
  EXPECT_EQ(board.messages({"EnergyChangeEvent"}).size(), 1u);
}

TEST_F(ListeningPlugins, ADroppedListenerGoesWithItsMap) {
  board.place({4, 0}, "Plugin_EnergyRecycle");
  LevelManager& levels = board.world().levels();
  // Leaving and clearing before the new entry keeps the plugin from being carried over. Without
  // these two calls the entry would place it again on the new map.
  levels.ExitLevel();
  levels.Clear();  // nothing carried: the plugin is left on the map being destroyed
  levels.EnterLevel(*levels.GetLevel("board"));
  board.world().idle();
  // If the slot were still filled, the message count below would say nothing about the old map's
  // listener.
  ASSERT_FALSE(board.map().GetGrid({4, 0})->IsPluginFilled);
  board.clearMessages();
  split({1, 1}, 4);
  EXPECT_EQ(board.messages({"EnergyChangeEvent"}).size(), 1u) << "only the split's own energy";
}

// Placing twice must not register twice. The two messages are the split's own energy and one
// payment of 3, and a second registration would make them three.
TEST_F(ListeningPlugins, ACarriedListenerHearsOnceAfterBeingPlacedAgain) {
  board.place({4, 0}, "Plugin_EnergyRecycle");
  PluginElement_V2& recycle = plugin({4, 0});
  recycle.PluginInHandler(context());  // placed again without being taken out: one registration
  board.clearMessages();
  split({1, 1}, 4);
  EXPECT_EQ(board.messages({"EnergyChangeEvent"}).size(), 2u);
}

}  // namespace
}  // namespace ember::test
