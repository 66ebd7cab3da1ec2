// The chain reaction: its message order on a hand-made board, when layers run and stop, splits
// before flights, flights over empty piles, the container's firing, lock and threshold, and the
// layer limit.

#include "tests/game/reactor/ReactorBoard.h"

#include "engine/core/Log.h"

#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/Spaceship.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

const char* const kOnePile = "0,0,0,0,0/0,0,0,0,0/3,0,0,0,0/0,0,0,0,0/0,0,0,0,0";  // (1,3) = 3

// The first test reads as a walk through one reaction: a Plugin_Plug at (0,3) faces a pile of 3.
TEST(Reaction, NarratesOneReactionInTheOrderItIsComputed) {
  ReactorBoard board;
  board.lay(kOnePile);
  board.place({0, 3}, "Plugin_Plug");  // reactive value 1: the container's threshold
  board.world().idle();
  board.clearMessages();
  board.react();
  const Strings expected{
      // Start: the counts, then the start firing of every plugin in ring order.
      "StartLinkEvent", "Evt_ReactionContextChange 0 0", "Evt_ReactionContextChange 0 24",
      "FissionElementMoveEvent 0,3 1,3", "PluginElementGiveBackEvent Plugin_Plug 0,3 1 1,3=1",
      "Evt_EnergyContainerActiveCountChange 1 2 Idle",
      // Layer 0: the pile of 4 splits, then its four particles fly up, down, left, right over
      // the empty piles and all leave the reactor.
      "NextLayerEvent 0", "Evt_ReactionContextChange 0 24", "ElementFusionResultEvent 1,3=4",
      "EnergyChangeEvent 12 112 500", "Evt_ReactionContextChange 1 24", "Evt_Trigger_Fission 1,3 4 0",
      "ElementFissionEvent 1,3", "ElementOverflow 1,3 1,6", "FissionElementMoveEvent 1,3 1,6",
      "ElementOverflow 1,3 1,0", "FissionElementMoveEvent 1,3 1,0", "ElementOverflow 1,3 0,3",
      "FissionElementMoveEvent 1,3 0,3", "ElementOverflow 1,3 6,3", "FissionElementMoveEvent 1,3 6,3",
      "BeforeNowLayerEndEvent", "NowLayerEndEvent",
      // Layer 1: particles left, the container is full: the plugins fire again, the fire count
      // reaches the charge limit and the container locks. The pile of 1 does not split.
      "NextLayerEvent 1", "Evt_ReactionContextChange 1 25", "FissionElementMoveEvent 0,3 1,3",
      "PluginElementGiveBackEvent Plugin_Plug 0,3 1 1,3=1", "Evt_EnergyContainerActiveCountChange 2 2 Idle",
      "Evt_EnergyContainerActiveCountChange 2 2 Lock", "ElementFusionResultEvent 1,3=1", "BeforeNowLayerEndEvent",
      "NowLayerEndEvent",
      // Nothing changed and nothing left: the reaction ends; the level's one step is spent.
      "EndLinkEvent", "HaveNoneStepRemainEvent"};
  EXPECT_EQ(board.messages(), expected);
  EXPECT_EQ(board.piles(), "0,0,0,0,0/0,0,0,0,0/1,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  EXPECT_EQ(board.world().container().Value(), 0);
  EXPECT_EQ(board.world().container().Threshold(), 1);
  EXPECT_EQ(board.world().container().State(), EEnergyContainerState::Lock);
}

TEST(Reaction, WithoutParticlesAtTheStartNoLayerRuns) {
  ReactorBoard board;
  board.lay(kOnePile);
  board.react();
  const Strings all = board.messages();
  const Strings expected{"StartLinkEvent",
                         "Evt_ReactionContextChange 0 0",
                         "Evt_ReactionContextChange 0 24",
                         "Evt_EnergyContainerActiveCountChange 1 2 Idle",
                         "EndLinkEvent",
                         "HaveNoneStepRemainEvent"};
  ASSERT_GE(all.size(), expected.size());
  EXPECT_EQ(Strings(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected)
      << "the idle frames after it reset the fire count: no plugin counts";
}

TEST(Reaction, TheLevelAllowsOneReaction) {
  ReactorBoard board;
  board.react();
  board.clearMessages();
  board.react();
  EXPECT_TRUE(board.messages({"StartLinkEvent", "HaveNoneStepRemainEvent"}).empty());
}

TEST(Reaction, BothSplitsOfALayerComeBeforeAnyFlight) {
  // (3,3) and (2,3) both reach 4 in the start firing; (3,0) comes before (2,0) in the ring, so
  // (3,3) gains, and splits, first.
  ReactorBoard board;
  board.lay("0,0,0,0,0/0,0,0,0,0/0,3,3,0,1/0,0,0,0,0/0,0,0,0,0");
  board.place({2, 0}, "Plugin_PulseEmitter");  // one each to (2,1)..(2,5)
  board.place({3, 0}, "Plugin_PulseEmitter");  // one each to (3,1)..(3,5)
  board.react();
  const Strings layer0 = board.messages({"ElementFissionEvent", "FissionElementMoveEvent", "NextLayerEvent"});
  const Strings expectedStart{
      "FissionElementMoveEvent 3,0 3,1", "FissionElementMoveEvent 3,0 3,2", "FissionElementMoveEvent 3,0 3,3",
      "FissionElementMoveEvent 3,0 3,4", "FissionElementMoveEvent 3,0 3,5", "FissionElementMoveEvent 2,0 2,1",
      "FissionElementMoveEvent 2,0 2,2", "FissionElementMoveEvent 2,0 2,3", "FissionElementMoveEvent 2,0 2,4",
      "FissionElementMoveEvent 2,0 2,5", "NextLayerEvent 0", "ElementFissionEvent 3,3", "ElementFissionEvent 2,3",
      // (3,3) left passes over the split (2,3); (2,3) right passes over (3,3).
      "FissionElementMoveEvent 3,3 3,4", "FissionElementMoveEvent 3,3 3,2", "FissionElementMoveEvent 3,3 0,3",
      "FissionElementMoveEvent 3,3 5,3", "FissionElementMoveEvent 2,3 2,4", "FissionElementMoveEvent 2,3 2,2",
      "FissionElementMoveEvent 2,3 0,3", "FissionElementMoveEvent 2,3 5,3"};
  ASSERT_GE(layer0.size(), expectedStart.size());
  EXPECT_EQ(Strings(layer0.begin(), layer0.begin() + static_cast<std::ptrdiff_t>(expectedStart.size())), expectedStart);
}

TEST(Reaction, APileOfEightSplitsOncePerLayer) {
  ReactorBoard board;
  board.lay("0,0,0,0,0/0,0,0,0,0/7,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_Plug");
  board.world().idle();
  board.world().container().SetThreshold(100);  // never full here: no firing adds to the pile
  board.react();
  EXPECT_EQ(board.messages({"Evt_Trigger_Fission"}),
            (Strings{"Evt_Trigger_Fission 1,3 8 4", "Evt_Trigger_Fission 1,3 4 0"}));
  // The last splitting layer is followed by one in which the split pile is tested again.
  EXPECT_EQ(board.messages({"NextLayerEvent"}).back(), "NextLayerEvent 2");
}

TEST(Reaction, EveryLayerReportsItsGainsAlsoWhenNone) {
  ReactorBoard board;
  board.lay("0,0,0,0,0/0,0,0,0,0/7,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_Plug");
  board.react();
  EXPECT_EQ(board.messages({"ElementFusionResultEvent"}).size(), board.messages({"NextLayerEvent"}).size());
  EXPECT_EQ(board.messages({"ElementFusionResultEvent"}).back(), "ElementFusionResultEvent");
}

TEST(Reaction, ParticlesOfAContainerFiringAreTestedInThatSameLayer) {
  // Row 3 holds 2,0,0,0,2; a regulator (threshold 1) gives two to each cell of it at the start.
  // Layer 0: the ends split; their inner flights land on (2,3) and (4,3), the rest leave.
  // Layer 1: the container fires first, so (3,3), which no flight reached, splits in layer 1
  // too, after the piles that changed in layer 0.
  ReactorBoard board;
  board.lay("0,0,0,0,0/0,0,0,0,0/2,0,0,0,2/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_ElementRegulator");
  board.world().idle();
  board.clearMessages();
  board.react();
  const Strings splits = board.messages({"NextLayerEvent", "ElementFissionEvent", "PluginElementGiveBackEvent"});
  ASSERT_GE(splits.size(), 9u);
  const std::string give = "PluginElementGiveBackEvent Plugin_ElementRegulator 0,3 1 1,3=2 2,3=2 3,3=2 4,3=2 5,3=2";
  EXPECT_EQ(Strings(splits.begin(), splits.begin() + 9),
            (Strings{give, "NextLayerEvent 0", "ElementFissionEvent 1,3", "ElementFissionEvent 5,3", "NextLayerEvent 1",
                     give, "ElementFissionEvent 2,3", "ElementFissionEvent 4,3", "ElementFissionEvent 3,3"}));
}

TEST(Reaction, TheContainerFiresAtMostChargeLimitMinusOneTimes) {
  struct Case {
    int chargeLimit;
    std::size_t containerFirings;
  };
  const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("charge limit " + std::to_string(c.chargeLimit));
    ReactorBoard board;
    board.world().ship().SetChargeLimit(c.chargeLimit);
    // A pile that a Plug keeps refilling; every split sends four particles out.
    board.lay("0,0,0,0,0/0,0,0,0,0/3,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
    board.place({0, 3}, "Plugin_ElementRegulator");  // two to every pile of row 3: (1,3) to 5
    board.world().idle();
    board.react();
    const Strings gives = board.messages({"PluginElementGiveBackEvent"});
    ASSERT_GE(gives.size(), 1u);
    EXPECT_EQ(gives.size() - 1, c.containerFirings) << "the start firing comes first";
    EXPECT_EQ(board.world().container().State(), EEnergyContainerState::Lock);
  }
}

TEST(Reaction, ALockedContainerStillFillsButFiresNoMore) {
  ReactorBoard board;
  board.world().ship().SetChargeLimit(1);
  board.lay("0,0,0,0,0/0,0,0,0,0/6,0,0,0,6/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_Plug");
  board.world().idle();
  board.react();
  EXPECT_EQ(board.messages({"PluginElementGiveBackEvent"}).size(), 2u);  // start, then one firing
  EXPECT_EQ(board.world().container().State(), EEnergyContainerState::Lock);
}

TEST(Reaction, ReachingTheLayerLimitWinsWithAWarning) {
  GameSceneSettings settings;
  settings.layerLimit = 3;
  ReactorBoard board(settings);
  board.lay("9,9,9,9,9/9,9,9,9,9/9,9,9,9,9/9,9,9,9,9/9,9,9,9,9");
  board.place({0, 3}, "Plugin_Plug");
  board.react();
  EXPECT_EQ(board.messages({"NextLayerEvent"}), (Strings{"NextLayerEvent 0", "NextLayerEvent 1", "NextLayerEvent 2"}));
  const Strings all = board.messages();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(Strings(all.end() - 3, all.end()), (Strings{"GameWinEvent", "EndLinkEvent", "HaveNoneStepRemainEvent"}));
  EXPECT_TRUE(board.world().game().logContains("超过3次迭代"));
}

TEST(Reaction, AReactionThatNeverCalmsStopsAtTheDefaultFiveHundredLayers) {
  // The largest pile loses four a layer: it would split for hundreds of millions of layers.
  ReactorBoard board;
  board.lay("0,0,0,0,0/0,0,0,0,0/0,0,2147483647,0,0/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_6");  // the centre joins the first layer's tests
  board.world().idle();
  board.clearMessages();
  board.react();
  const Strings layers = board.messages({"NextLayerEvent"});
  ASSERT_EQ(layers.size(), 500u);
  EXPECT_EQ(layers.back(), "NextLayerEvent 499");
  EXPECT_EQ(board.messages({"GameWinEvent", "EndLinkEvent"}), (Strings{"GameWinEvent", "EndLinkEvent"}));
  EXPECT_TRUE(board.world().game().logContains("超过500次迭代"));
  EXPECT_EQ(board.map().CurIterCount(), 500);
}

TEST(Reaction, AThresholdOfZeroIsFullAtEveryCheck) {
  // A Plug of reactive value 0: the start cost, and so the threshold, stay 0.
  TableTexts tables = boardTables();
  std::string plugins = tables.texts.at("plugin_tbplugin");
  const std::string plug = "{\"ID\": \"Plugin_Plug\", \"ReactiveValue\": 1,";
  plugins.replace(plugins.find(plug), plug.size(), "{\"ID\": \"Plugin_Plug\", \"ReactiveValue\": 0,");
  tables.set("plugin_tbplugin", plugins);
  ReactorBoard board({}, tables);
  board.world().ship().SetChargeLimit(4);
  board.lay("0,0,0,0,0/0,0,0,0,0/40,0,0,0,0/0,0,0,0,0/0,0,0,0,0");  // splits and overflows every layer
  board.place({0, 3}, "Plugin_Plug");
  board.world().idle();
  board.react();
  // The start firing, then one after every overflowing layer until the fire count locks at 4.
  EXPECT_EQ(board.messages({"PluginElementGiveBackEvent"}).size(), 4u);
  const Strings counts = board.messages({"Evt_EnergyContainerActiveCountChange"});
  EXPECT_NE(std::find(counts.begin(), counts.end(), "Evt_EnergyContainerActiveCountChange 4 4 Lock"), counts.end());
}

TEST(Reaction, AFlightInAnyOtherDirectionThrows) {
  ReactorBoard board;
  for (GridPos dir : {GridPos{0, 0}, GridPos{1, 1}, GridPos{0, 2}, GridPos{-1, 1}}) {
    SCOPED_TRACE(std::to_string(dir.x) + "," + std::to_string(dir.y));
    EXPECT_THROW(board.map().FusionOneGrid_StraightDirection({3, 3}, dir), std::invalid_argument);
  }
}

TEST(Reaction, PilesNeverWrapPastTheirLargestCount) {
  ReactorBoard board;
  board.lay("0,0,0,0,0/0,0,0,0,0/2147483647,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_Plug");  // +1 on a full pile is dropped
  board.world().idle();
  board.react();
  const Strings splits = board.messages({"Evt_Trigger_Fission"});
  ASSERT_FALSE(splits.empty());
  EXPECT_EQ(splits.front(), "Evt_Trigger_Fission 1,3 2147483647 2147483643");
}

}  // namespace
}  // namespace ember::test
