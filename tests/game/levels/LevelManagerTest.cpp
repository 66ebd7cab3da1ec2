// Level manager: chapters, the order of an entry, and the plugins carried from level to level.

#include "tests/game/progression/ModelWorld.h"

#include "game/flow/GameMain.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/levels/LevelHelper.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/Plugin.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/run/RAM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

// Needs a current map and a slot on its grid. An empty slot gives null. The result is a shared
// pointer, so a test that keeps it also keeps the plugin alive after it leaves the map.
std::shared_ptr<PluginElement_V2> pluginAt(const ModelWorld& world, GridPos slot) {
  return world.levels().NowMap()->GetGrid(slot)->PluginElement();
}

// Gives each test a world with a run started but no level entered. Messages and log lines from the
// start of the run are dropped, so tests see only what they cause themselves.
class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.startRun();
    world.clearMessages();
    world.game().clearLog();
  }
  ModelWorld world;
};

TEST_F(LevelManagerTest, ChapterLoadingAndLookups) {
  LevelManager& levels = world.levels();
  EXPECT_EQ(levels.Levels().size(), 5u);
  // All five levels of the loaded chapter lie at depth 1, so the limit is 1 and depth 2 is empty.
  EXPECT_EQ(RAM::MAX_PLANET_DEPTH, 1);
  EXPECT_EQ(levels.GetLevelsInDeep(1).size(), 5u);
  EXPECT_TRUE(levels.GetLevelsInDeep(2).empty());
  EXPECT_EQ(levels.GetLevel("nowhere"), nullptr);
  EXPECT_TRUE(world.errorLines().empty()) << "an unknown id in a loaded chapter is no error";

  // The tables hold no such chapter. The call logs an error and returns before it touches the
  // levels already loaded.
  levels.SetChapter("9");
  EXPECT_EQ(world.errorLines(), Strings{"章节9未找到"});
  EXPECT_EQ(levels.Levels().size(), 5u) << "the chapter loaded before stays";
}

// A chapter "2" of small random levels, one per (id, depth).
std::string chapterOf(const std::vector<std::pair<std::string, int>>& levels) {
  std::string out = R"([{"ChapterID": "2", "Level": [)";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Puts a comma before each level but the first, as JSON allows none at the end.
    if (i) out += ",";
    out += R"({"LevelID": ")" + levels[i].first + R"(", "Deep": )" + std::to_string(levels[i].second) +
           R"(, "ChildIndex": 0, "PlantID": "p", "RewardType": 0, "RewardID": "", "Cost": 0, "MapGenerateMethod": 1,)"
           R"( "ElementsNum": [[1, 1]], "TutorialElementsData": [], "TutorialPluginsData": []})";
  }
  return out + "]}]";
}

// Keeps the order of the input, so comparing the result also checks the order of the levels.
std::vector<std::string> ids(const std::vector<Level_V2*>& levels) {
  std::vector<std::string> out;
  for (const Level_V2* level : levels) out.push_back(level->Id());
  return out;
}

// The chapter lists b, a, d, c, e at depths 2, 1, 4, 2, 2. Depth 2 gives b, c, e in that order,
// the limit is the 4 of d, and the unused depth 3 gives an empty list instead of an error.
TEST(LevelManagerChapter, LevelsByDepthKeepChapterOrderAndTheDeepestSetsTheDepthLimit) {
  ModelWorld world(
      TableTexts::traceTables().set("map_tbchapter", chapterOf({{"b", 2}, {"a", 1}, {"d", 4}, {"c", 2}, {"e", 2}})));
  world.startRun();
  EXPECT_EQ(RAM::MAX_PLANET_DEPTH, 4);
  EXPECT_EQ(ids(world.levels().GetLevelsInDeep(2)), (Strings{"b", "c", "e"}));
  EXPECT_TRUE(world.levels().GetLevelsInDeep(3).empty());
}

// No run is started here, so no chapter is set. That is what makes a failed lookup log an error,
// unlike the unknown id in a loaded chapter.
TEST(LevelManagerChapter, LookupBeforeAnyChapterIsAnError) {
  ModelWorld world;
  EXPECT_EQ(world.levels().GetLevel("cross"), nullptr);
  EXPECT_EQ(world.errorLines(), Strings{"可能没有设置当前章节/没有找到该关卡"});
}

// The entry to cross costs 0 and leaves the energy at 100; sparse costs 5 and leaves 95. The
// second entry shows that the old map is left before the new level is paid for.
TEST_F(LevelManagerTest, AnEntryPaysBuildsPlacesThenAnnounces) {
  world.enter("cross");  // the first level: nothing to leave
  EXPECT_EQ(world.messages({"ExitMapEvent", "EnergyChangeEvent", "Evt_PluginElementUnlock", "PluginEvent",
                            "MapInitEvent", "MapInitFinishEvent"}),
            (Strings{"EnergyChangeEvent 0 100 500", "Evt_PluginElementUnlock Plugin_NeutronEmitter",
                     "PluginEvent 0,3 Plugin_NeutronEmitter true", "MapInitEvent", "MapInitFinishEvent"}));
  world.clearMessages();
  world.enter("sparse");  // leaves cross first
  EXPECT_EQ(world.messages({"ExitMapEvent", "EnergyChangeEvent", "MapInitEvent"}),
            (Strings{"ExitMapEvent", "EnergyChangeEvent -5 95 500", "MapInitEvent"}));
}

TEST_F(LevelManagerTest, CarriedPluginsAreTheSameObjectsOnTheSameSlots) {
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{3, 6}, "Plugin_Plug"));
  // Held from before the change of level, so the check on the next map compares the same object
  // and not just an equal id.
  const auto placed = pluginAt(world, GridPos{3, 6});
  world.enter("rich");
  EXPECT_EQ(pluginAt(world, GridPos{3, 6}), placed);

  // Changes only the map. The remembered list is filled when a map is left, so it keeps the plugin
  // until the next entry leaves rich and builds the list anew, this time empty.
  PlayerHelper::RemovePlugin(GridPos{3, 6});
  ASSERT_EQ(world.levels().TempPlugins().size(), 1u) << "still remembered until this map is left";
  EXPECT_EQ(world.levels().TempPlugins().front().second, placed);
  world.enter("sparse");
  EXPECT_TRUE(world.levels().TempPlugins().empty());
  EXPECT_EQ(pluginAt(world, GridPos{3, 6}), nullptr);
}

TEST_F(LevelManagerTest, ACarriedPluginReplacesTheTeachingPluginOnItsSlot) {
  world.enter("sparse");
  // PlayerHelper places from what the player holds, so the plugin has to be gained first.
  PlayerHelper::GainPlugin("Plugin_27");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{0, 3}, "Plugin_27"));
  const auto carried = pluginAt(world, GridPos{0, 3});
  world.enter("cross");  // teaches Plugin_NeutronEmitter on (0, 3)
  // The teaching plugin is placed first and the carried ones after it, so on a shared slot the
  // carried one stays.
  EXPECT_EQ(pluginAt(world, GridPos{0, 3}), carried);
  EXPECT_EQ(world.levels().NowMap()->GetGrid(GridPos{0, 3})->PluginElement()->Id(), "Plugin_27");
}

TEST_F(LevelManagerTest, TheMapLeftSetsTheContainerDuringTheEntryAndTheNewOneInItsFirstFrame) {
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));  // reactive value 1
  world.idle();
  EXPECT_EQ(world.container().Threshold(), 1);
  // By the time enter returns, the new map has had its first frame, so the threshold is already 1
  // + 2 = 3.
  world.enter("cross");  // the carried Plug (1) and the teaching emitter (2) on the new map
  EXPECT_EQ(world.container().Threshold(), 3);
  EXPECT_EQ(world.container().State(), EEnergyContainerState::Idle);
}

TEST_F(LevelManagerTest, TheMapLeftHearsEveryPlacementOfTheEntryAndItsFinish) {
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));
  world.idle();
  world.clearMessages();
  // Called directly instead of through enter, so that no frame runs and the state between the
  // entry and the new map's first frame can be seen.
  world.levels().EnterLevel(*world.levels().GetLevel("cross"));
  // Each placement resets the fire count through the map being left (one count message each);
  // the finish empties the container there: the fire count, then the state.
  EXPECT_EQ(world.messages({"ExitMapEvent", "EnergyChangeEvent", "Evt_PluginElementUnlock", "PluginEvent",
                            "Evt_EnergyContainerActiveCountChange", "MapInitEvent", "MapInitFinishEvent"}),
            (Strings{"ExitMapEvent", "EnergyChangeEvent 0 95 500", "Evt_PluginElementUnlock Plugin_NeutronEmitter",
                     "PluginEvent 0,3 Plugin_NeutronEmitter true", "Evt_EnergyContainerActiveCountChange 0 2 Idle",
                     "PluginEvent 2,6 Plugin_Plug true", "Evt_EnergyContainerActiveCountChange 0 2 Idle",
                     "MapInitEvent", "MapInitFinishEvent", "Evt_EnergyContainerActiveCountChange 0 2 Idle",
                     "Evt_EnergyContainerActiveCountChange 0 2 Idle"}));
  EXPECT_EQ(world.container().Threshold(), 1) << "the map left holds only the Plug until it is gone";
  // The first frame of the new map raises the threshold from the 1 of the Plug to 3 with the
  // emitter's 2.
  world.idle();
  EXPECT_EQ(world.container().Threshold(), 3) << "the new map: the Plug and the teaching emitter";
}

// The expected list is built by walking RingOrder over the 7 by 7 grid and picking the two used
// slots, so it does not depend on the order in which the plugins were placed.
TEST_F(LevelManagerTest, LeavingRemembersThePlacedPluginsInRingOrderWithoutTakingThemOut) {
  world.enter("sparse");
  PlayerHelper::GainPlugin("Plugin_27");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{6, 1}, "Plugin_27"));
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));
  world.idle();
  world.clearMessages();
  // Leaves without entering another level, so anything beyond ExitMapEvent in the messages would
  // come from the leaving itself.
  world.levels().ExitLevel();
  world.idle();
  EXPECT_EQ(world.messages(), Strings{"ExitMapEvent"}) << "no pull-out, no PluginEvent";
  Strings remembered;
  for (const auto& [slot, plugin] : world.levels().TempPlugins())
    remembered.push_back(std::to_string(slot.x) + "," + std::to_string(slot.y) + " " + plugin->Id());
  Strings ring;
  for (const GridPos slot : Map::RingOrder(7, 7))
    if ((slot.x == 6 && slot.y == 1) || (slot.x == 2 && slot.y == 6))
      ring.push_back(std::to_string(slot.x) + "," + std::to_string(slot.y) +
                     (slot.x == 6 ? " Plugin_27" : " Plugin_Plug"));
  EXPECT_EQ(remembered, ring);
  EXPECT_EQ(world.levels().NowLevel(), nullptr);
  EXPECT_EQ(world.levels().NowMap(), nullptr);
}

// Counterpart of the test above that enters cross from sparse: with no map to leave, nothing
// answers the placement with a count message, and the threshold stays 0 until the new map's first
// frame.
TEST_F(LevelManagerTest, AtTheFirstLevelOfARunNoMapHearsTheEntry) {
  world.levels().EnterLevel(*world.levels().GetLevel("cross"));
  EXPECT_TRUE(world.messages({"Evt_EnergyContainerActiveCountChange"}).empty());
  EXPECT_EQ(world.container().Threshold(), 0) << "set by the new map in its first frame";
  world.idle();
  EXPECT_EQ(world.container().Threshold(), 2) << "the teaching emitter";
}

TEST_F(LevelManagerTest, WithTheGameOverTheEntryStopsAfterThePayment) {
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));
  // Set after sparse is entered and before rich, so only the second entry meets the flag.
  GameMain::IsGameOver = true;
  world.clearMessages();
  world.levels().EnterLevel(*world.levels().GetLevel("rich"));
  // The old map is left and the price of 40 is paid, 95 down to 55, but no new level or map is
  // set. The Plug is still remembered, since leaving sparse had stored it.
  EXPECT_EQ(world.levels().NowLevel(), nullptr);
  EXPECT_EQ(world.levels().NowMap(), nullptr);
  EXPECT_EQ(world.levels().TempPlugins().size(), 1u);
  EXPECT_EQ(world.messages({"EnergyChangeEvent", "MapInitEvent"}), Strings{"EnergyChangeEvent -40 55 500"});
}

TEST_F(LevelManagerTest, GameOverDropsTheCarriedPlugins) {
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));
  world.levels().ExitLevel();
  ASSERT_EQ(world.levels().TempPlugins().size(), 1u);
  // The message is what empties the list; the flag alone, as in the test above, leaves it as it
  // was.
  EventBus::SendMessage(ReferencePool::Spawn<GameOverEvent>());
  EXPECT_TRUE(world.levels().TempPlugins().empty());
}

TEST_F(LevelManagerTest, LeavingTellsItsSubscribersFirstAndResetLeaves) {
  Strings heard;
  // Notes whether a map was passed and how many ExitMapEvent messages had been sent by then. A 0
  // means that the subscriber ran before the event.
  world.levels().OnBeforeExitLevel.add([&](ember::Map* map) {
    heard.push_back(std::string(map ? "map" : "none") + " " + std::to_string(world.messages({"ExitMapEvent"}).size()));
  });
  world.levels().Reset();  // no level: nothing to leave
  EXPECT_TRUE(heard.empty());
  LevelHelper::EnterLevel(*world.levels().GetLevel("sparse"));
  ASSERT_NE(world.levels().NowMap(), nullptr);
  // Cleared so that the single ExitMapEvent counted below can only come from Reset.
  world.clearMessages();
  world.levels().Reset();
  EXPECT_EQ(heard, Strings{"map 0"}) << "before ExitMapEvent, with the map being left";
  EXPECT_EQ(world.messages({"ExitMapEvent"}).size(), 1u);
  EXPECT_EQ(world.levels().NowLevel(), nullptr);
}

TEST_F(LevelManagerTest, PlacingAndRemovingGoToTheCurrentMap) {
  world.levels().SetPlugin(GridPos{3, 6}, "Plugin_Plug");  // no map: nothing, no crash
  world.levels().RemovePlugin(GridPos{3, 6});
  world.enter("sparse");
  // Read before placing, to show that LevelManager's SetPlugin does not take from the player's
  // stock.
  const int held = world.inventory().HavePluginsInfo("Plugin_Plug")->count;
  world.levels().SetPlugin(GridPos{3, 6}, "Plugin_Plug");
  ASSERT_NE(pluginAt(world, GridPos{3, 6}), nullptr);
  EXPECT_EQ(world.inventory().HavePluginsInfo("Plugin_Plug")->count, held) << "not from the inventory";
  // Keeps the plugin alive through the removal, so the same object can be placed again on another
  // slot.
  const auto plugin = pluginAt(world, GridPos{3, 6});
  world.levels().RemovePlugin(GridPos{3, 6});
  EXPECT_EQ(pluginAt(world, GridPos{3, 6}), nullptr);
  world.levels().SetPlugin(GridPos{0, 2}, plugin);
  EXPECT_EQ(pluginAt(world, GridPos{0, 2}), plugin);
}

TEST_F(LevelManagerTest, StartingWithoutAMapWarnsAndStillSpendsNothingElse) {
  // No level has been entered, so there is no current map. The callback ignores its number,
  // because only the warning is checked.
  world.levels().StartClick([](int) {});
  EXPECT_TRUE(world.game().logContains("当前地图为空"));
}

}  // namespace
}  // namespace ember::test
