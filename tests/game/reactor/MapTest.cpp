// The reactor map: the ring order, cell kinds, placing and removing plugins (an occupant is pulled
// out; positions outside the map are refused before the inventory is touched), the link cost, the
// container threshold from the start cost, and the idle check of every frame.

#include "tests/game/reactor/ReactorBoard.h"

#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/Plugin.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/MapHelper.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/PluginHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;
using Positions = std::vector<GridPos>;

TEST(MapRing, SevenBySevenVisitsTheTwentySlotsClockwiseFromTheTopLeft) {
  const Positions expected{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1},
                           {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
  EXPECT_EQ(Map::RingOrder(7, 7), expected);
}

TEST(MapRing, OtherSizesKeepTheOrderAndSkipCorners) {
  struct Case {
    int w, h;
    Positions ring;
  };
  const Case cases[] = {
      {3, 3, {{1, 2}, {2, 1}, {1, 0}, {0, 1}}},
      {4, 3, {{1, 2}, {2, 2}, {3, 1}, {2, 0}, {1, 0}, {0, 1}}},
      {2, 2, {}},  // all corners
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(Map::RingOrder(c.w, c.h), c.ring);
  }
}

class MapTest : public ::testing::Test {
 protected:
  ReactorBoard board;
  Map& map() { return board.map(); }
  Energy_Overflow& container() { return board.world().container(); }
};

TEST_F(MapTest, StartedMapHoldsTheRingAndEveryInnerPile) {
  EXPECT_EQ(map().PluginGridsPos(), Map::RingOrder(7, 7));
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 7; ++y) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      EXPECT_EQ(map().GetElement({x, y}) != nullptr, map().IsInInerMap({x, y}));
      EXPECT_EQ(map().GetGrid({x, y})->IndexPos(), (GridPos{x, y}));
    }
  }
}

TEST_F(MapTest, CornersAndInnerCellsTakeNoPluginAndSendNothing) {
  for (GridPos pos : {GridPos{0, 0}, GridPos{6, 6}, GridPos{0, 6}, GridPos{6, 0}, GridPos{3, 3}}) {
    SCOPED_TRACE(std::to_string(pos.x) + "," + std::to_string(pos.y));
    board.place(pos, "Plugin_Plug");
    EXPECT_FALSE(map().GetGrid(pos)->IsPluginFilled);
  }
  EXPECT_TRUE(board.messages().empty());
}

TEST_F(MapTest, PlacingNarratesSlotThenContainerThenHookThenLinkCost) {
  board.place({0, 3}, "Plugin_1");
  EXPECT_EQ(board.messages(), (Strings{"PluginEvent 0,3 Plugin_1 true", "Evt_EnergyContainerActiveCountChange 0 2 Idle",
                                       "StartLinkCostValueChangeEvent 100"}));
  EXPECT_EQ(container().Threshold(), 1);
}

TEST_F(MapTest, LinkCostIsOneHundredPerPlacedPluginAndSentOnEveryChange) {
  for (GridPos slot : Map::RingOrder(7, 7)) board.place(slot, "Plugin_Plug");
  EXPECT_EQ(map().LinkCost(), 2000);
  board.clearMessages();
  for (GridPos slot : Map::RingOrder(7, 7)) map().RemovePlugin(slot);
  const Strings costs = board.messages({"StartLinkCostValueChangeEvent"});
  ASSERT_EQ(costs.size(), 20u);
  EXPECT_EQ(costs.front(), "StartLinkCostValueChangeEvent 1900");
  EXPECT_EQ(costs.back(), "StartLinkCostValueChangeEvent 0");
}

TEST_F(MapTest, AnOccupantIsPulledOutBeforeTheNewPluginGoesIn) {
  board.place({2, 6}, "Plugin_27");
  board.clearMessages();
  board.place({2, 6}, "Plugin_Plug");
  EXPECT_EQ(board.messages({"PluginEvent"}),
            (Strings{"PluginEvent 2,6 Plugin_27 false", "PluginEvent 2,6 Plugin_Plug true"}));
  EXPECT_EQ(map().GetGrid({2, 6})->PluginElement()->Id(), "Plugin_Plug");
  // The replaced split listener no longer hears splits: a split of 7 pays no bonus.
  board.lay("0,6,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  board.clearMessages();
  board.react();
  ASSERT_FALSE(board.messages({"Evt_Trigger_Fission"}).empty());
  EXPECT_EQ(board.messages({"EnergyChangeEvent"}).size(), board.messages({"Evt_Trigger_Fission"}).size())
      << "only each split's own energy";
}

TEST_F(MapTest, PositionsOutsideTheMapAreRefusedWithALogLine) {
  const Positions outside{{7, 3}, {-1, 3}, {3, 7}, {3, -1}, {100, 100}};
  for (GridPos pos : outside) {
    SCOPED_TRACE(std::to_string(pos.x) + "," + std::to_string(pos.y));
    board.world().game().clearLog();
    map().SetPlugin(pos, PluginHelper::GetPlugin("Plugin_Plug"));
    map().RemovePlugin(pos);
    EXPECT_EQ(board.world().errorLines().size(), 0u);
    EXPECT_TRUE(board.world().game().logContains("插件位置不在地图内"));
  }
  EXPECT_TRUE(board.messages().empty());
}

TEST_F(MapTest, PlayerPlacementOutsideTheMapKeepsTheInventoryUnit) {
  Plugin& inventory = board.world().inventory();
  const int before = inventory.HavePluginsInfo("Plugin_Plug")->count;
  PlayerHelper::SetPlugin({7, 3}, "Plugin_Plug");
  EXPECT_EQ(inventory.HavePluginsInfo("Plugin_Plug")->count, before);
  PlayerHelper::SetPlugin({0, 0}, "Plugin_Plug");  // a corner inside the map uses the unit up
  EXPECT_EQ(inventory.HavePluginsInfo("Plugin_Plug")->count, before - 1);
}

TEST_F(MapTest, ThresholdFollowsTheReactiveValuesOfThePlacedPlugins) {
  board.place({0, 3}, "Plugin_NeutronExtender");  // 3
  board.place({3, 0}, "Plugin_13");               // 2
  EXPECT_EQ(container().Threshold(), 5);
  map().RemovePlugin({0, 3});
  EXPECT_EQ(container().Threshold(), 2);
  EXPECT_EQ(map().StartCost(), 2);
}

TEST_F(MapTest, IdleFramesResetTheFireCountOnlyWhileNoPluginCounts) {
  board.world().idle(3);
  EXPECT_EQ(board.messages(), Strings(3, "Evt_EnergyContainerActiveCountChange 0 2 Idle"));
  board.place({0, 3}, "Plugin_Plug");
  board.clearMessages();
  board.world().idle(3);
  EXPECT_TRUE(board.messages().empty());
}

TEST_F(MapTest, RemovingAnEmptySlotDoesNothing) {
  map().RemovePlugin({0, 3});
  EXPECT_TRUE(board.messages().empty());
}

TEST_F(MapTest, EmptyPilesCountOnlyWherePilesExist) {
  board.lay("1,1,1,1,1/1,1,1,1,1/1,1,1,1,1/1,1,1,1,1/1,1,1,1,1");
  EXPECT_EQ(MapHelper::CountOfValueZeroElement(map()), 0);
  board.lay("0,-,0,1,1/1,1,1,1,1/1,1,-,1,1/1,1,1,1,1/1,1,1,1,0");
  EXPECT_EQ(MapHelper::CountOfValueZeroElement(map()), 3);
}

TEST_F(MapTest, PilesGoOnlyIntoInnerCells) {
  for (GridPos pos : {GridPos{0, 3}, GridPos{0, 0}, GridPos{7, 7}}) {
    Element* e = Element::New();
    map().SetElement(pos, e);
    EXPECT_EQ(map().GetElement(pos), nullptr);
  }
  Element* e = Element::New();
  e->SetModel(9);
  map().SetElement({2, 2}, e);
  EXPECT_EQ(map().GetElement({2, 2}), e);
  EXPECT_EQ(e->IndexPos, (GridPos{2, 2}));
}

// A level entry re-places the carried plugins on the new map before it starts: each placement
// sends a link cost of 0 (the ring is not built yet); the map's start sends the real one, and
// its first frame sets the threshold from its own plugins.
TEST(MapEntry, CarriedPluginsReachTheNewMapAsTheSameObjects) {
  ReactorBoard board;
  for (GridPos slot : {GridPos{1, 6}, GridPos{6, 3}, GridPos{2, 0}}) board.place(slot, "Plugin_NeutronExtender");
  const std::shared_ptr<PluginElement_V2> first = board.map().GetGrid({1, 6})->PluginElement();
  board.clearMessages();
  LevelManager& levels = board.world().levels();
  levels.EnterLevel(*levels.GetLevel("board"));
  EXPECT_EQ(board.messages({"StartLinkCostValueChangeEvent"}), Strings(3, "StartLinkCostValueChangeEvent 0"));
  board.clearMessages();
  board.world().idle();
  EXPECT_EQ(board.messages({"StartLinkCostValueChangeEvent"}), Strings{"StartLinkCostValueChangeEvent 300"});
  EXPECT_EQ(board.map().GetGrid({1, 6})->PluginElement(), first);
  EXPECT_EQ(board.world().container().Threshold(), 9);
  EXPECT_EQ(board.world().container().Value(), 0);
}

// The map being left hears the entry's end: the locked, partly filled container of the last
// reaction starts the next level empty, idle and at fire count 0.
TEST(MapEntry, TheNextLevelStartsWithAnEmptyIdleContainer) {
  ReactorBoard board;
  board.lay("0,0,0,0,0/0,0,0,0,0/3,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_Plug");
  board.world().idle();
  board.react();
  Energy_Overflow& container = board.world().container();
  ASSERT_EQ(container.State(), EEnergyContainerState::Lock);
  container.SetThreshold(5);
  container.SetValue(3);
  board.place({6, 3}, "Plugin_NeutronExtender");  // carried too: 1 + 3
  LevelManager& levels = board.world().levels();
  levels.EnterLevel(*levels.GetLevel("board"));
  EXPECT_EQ(container.Value(), 0);
  EXPECT_EQ(container.ActiveCount(), 0);
  EXPECT_EQ(container.State(), EEnergyContainerState::Idle);
  board.world().idle();
  EXPECT_EQ(container.Threshold(), 4);
  EXPECT_EQ(board.map().StartCost(), 4);
}

// "patch" teaches a Plugin_EnergyRecycle on (2,6); the carried Plug takes that slot and the
// teaching plugin is pulled out, so it no longer pays for splits.
TEST(MapEntry, ACarriedPluginReplacesATeachingPluginAndPullsItOut) {
  ReactorBoard board;
  board.place({2, 6}, "Plugin_Plug");
  board.clearMessages();
  LevelManager& levels = board.world().levels();
  levels.EnterLevel(*levels.GetLevel("patch"));
  EXPECT_EQ(board.messages({"PluginEvent"}),
            (Strings{"PluginEvent 2,6 Plugin_EnergyRecycle true", "PluginEvent 2,6 Plugin_EnergyRecycle false",
                     "PluginEvent 2,6 Plugin_Plug true"}));
  board.world().idle();
  EXPECT_EQ(board.map().GetGrid({2, 6})->PluginElement()->Id(), "Plugin_Plug");
  board.clearMessages();
  Element* pile = board.map().GetElement({2, 4});  // the pile of 4 of "patch"
  ASSERT_NE(pile, nullptr);
  pile->ElementFissionHandler(board.map().Context());
  EXPECT_EQ(board.messages({"EnergyChangeEvent"}).size(), 1u) << "only the split's own energy";
}

}  // namespace
}  // namespace ember::test
