// Levels: element libraries and map generation, random (seeded) and tutorial.

#include "tests/game/progression/ModelWorld.h"

#include "game/framework/MathUtils.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/progression/Plugin.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

// One chapter "2" holding the given level objects (JSON, without the common fields).
std::string chapter(const std::vector<std::string>& levels) {
  std::string out = R"([{"ChapterID": "2", "Level": [)";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i) out += ",";
    // Writes the common fields first and a trailing comma, so each given string must start with
    // its own first field and carry no braces.
    out += R"({"Deep": 1, "ChildIndex": 0, "PlantID": "p", "RewardType": 0, "RewardID": "", "Cost": 0, )" + levels[i] +
           "}";
  }
  return out + "]}]";
}

// Each row is a pair of particles and piles: [3, 15] asks for fifteen piles of three.
std::string randomLevel(const std::string& id, const std::string& rows) {
  return R"("LevelID": ")" + id + R"(", "MapGenerateMethod": 1, "ElementsNum": )" + rows +
         R"(, "TutorialElementsData": [], "TutorialPluginsData": [])";
}

// The table holds one number per cell, row by row. The plugins are a flat list of strings: slot x,
// slot y, then the plugin id.
std::string tutorialLevel(const std::string& id, const std::string& table, const std::string& plugins) {
  return R"("LevelID": ")" + id + R"(", "MapGenerateMethod": 0, "ElementsNum": [], "TutorialElementsData": )" + table +
         R"(, "TutorialPluginsData": )" + plugins;
}

// Counts the 25 inner cells, x and y from 1 to 5. Empty piles count under 0, while a cell without
// an element is left out, so a sum below 25 shows that cells are missing.
std::map<int, int> pileCountsOf(const Map& map) {
  std::map<int, int> counts;  // particles -> piles
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y)
      if (const Element* e = map.GetElement(GridPos{x, y})) ++counts[e->Value()];
  return counts;
}

// Needs an entered level, since it reads the current map without a check.
std::map<int, int> pileCounts(const ModelWorld& world) { return pileCountsOf(*world.levels().NowMap()); }

// Turns the libraries into plain pairs in their own order, so that a test can compare them as a
// whole.
std::vector<std::pair<int, int>> libs(const Level_V2& level) {
  std::vector<std::pair<int, int>> out;
  for (const auto& lib : level.ElementLibs()) out.emplace_back(lib.elementDefaultValue, lib.count);
  return out;
}

// Gives the state expected after seeding and a number of draws. With 0 draws it is one Advance
// from the seed; with 25 it is 26.
std::uint32_t advanced(std::uint32_t seed, int draws) {
  std::uint32_t state = MathUtils::Advance(seed);  // InitState advances once
  for (int i = 0; i < draws; ++i) state = MathUtils::Advance(state);
  return state;
}

// In the second case [3, 20] fits, but [2, 10] would bring the sum to 30, so the whole row is
// dropped and logged. That leaves 20 draws and 5 empty piles, which take no draw.
TEST(LevelGeneration, RandomFillTakesOneDrawPerLibraryPile) {
  struct Case {
    const char* rows;
    std::vector<std::pair<int, int>> libs;
    std::map<int, int> piles;
    int draws;
    bool overflowLogged;
  };
  const std::vector<Case> cases = {
      {"[[3, 15], [2, 7], [1, 3]]", {{3, 15}, {2, 7}, {1, 3}}, {{3, 15}, {2, 7}, {1, 3}}, 25, false},
      {"[[3, 20], [2, 10]]", {{3, 20}}, {{3, 20}, {0, 5}}, 20, true},
      {"[]", {}, {{0, 25}}, 0, false},
      {"[[5, 2147483647], [1, 2]]", {}, {{0, 25}}, 0, true},  // a huge row never wraps the sum below 25
      // A negative count asks for no cell, so it cannot make room for a later row past 25.
      {"[[3, -5], [2, 30]]", {{3, -5}}, {{0, 25}}, 0, true},
      {"[[3, -5], [2, 25]]", {{3, -5}, {2, 25}}, {{2, 25}}, 25, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    // Each case gets its own world, because the chapter is read from the tables given here.
    ModelWorld world(TableTexts::traceTables().set("map_tbchapter", chapter({randomLevel("r", c.rows)})));
    world.startRun(99);
    EXPECT_EQ(libs(*world.levels().GetLevel("r")), c.libs);
    world.enter("r");
    EXPECT_EQ(pileCounts(world), c.piles);
    // Exact only if nothing else draws between the start of the run and the end of the entry, so
    // an extra draw anywhere on that path fails this check.
    EXPECT_EQ(MathUtils::State(), advanced(99, c.draws));
    const Strings errors = world.errorLines();
    // Looks for the fixed part of the message, as the text before it changes with the level and
    // the row.
    const bool logged = std::find_if(errors.begin(), errors.end(), [](const std::string& e) {
                          return e.find("号数组开始占据总格子数量超出") != std::string::npos;
                        }) != errors.end();
    EXPECT_EQ(logged, c.overflowLogged);
  }
}

TEST(LevelGeneration, TheRowThatPassesTwentyFiveIsNamed) {
  ModelWorld world(TableTexts::traceTables().set("map_tbchapter", chapter({randomLevel("r", "[[3, 20], [2, 10]]")})));
  world.startRun();
  const Strings errors = world.errorLines();
  // Rows are counted from 0: the sum is 20 after row 0 and 30 with row 1, so the message names 1.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "r的1号数组开始占据总格子数量超出"), errors.end());
}

TEST(LevelGeneration, TheSameSeedGivesTheSameMap) {
  // Seed 12345 on the level "rich" of the trace tables, as the reference run recorded it.
  ModelWorld world;
  world.startRun(12345);
  world.enter("rich");
  EXPECT_EQ(piles(world), "2,3,1,3,3/3,2,1,2,1/3,2,3,3,2/3,3,3,3,3/3,2,3,2,3");
  const std::string first = piles(world);
  // Restarts the run in the same world, so this also shows that nothing left from the first run
  // affects the map.
  world.startRun(12345);
  world.enter("rich");
  EXPECT_EQ(piles(world), first);
  world.startRun(7);
  world.enter("rich");
  EXPECT_NE(piles(world), first);
}

TEST(LevelGeneration, TutorialLayoutAndItsLibraries) {
  ModelWorld world(
      TableTexts::traceTables().set("map_tbchapter", chapter({tutorialLevel("t", "[[1, 2], [0, 4]]", "[]")})));
  world.startRun();
  Level_V2& level = *world.levels().GetLevel("t");
  // One library per table cell in reading order, each with a count of 1. The 0 gets one too,
  // because it stands for an empty pile and not for a missing cell.
  EXPECT_EQ(libs(level), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {0, 1}, {4, 1}}));
  world.enter("t");
  // The first table row becomes the top row of the map. A dash is a cell without an element,
  // unlike the 0 of an empty pile.
  EXPECT_EQ(piles(world), "1,2,-,-,-/0,4,-,-,-/-,-,-,-,-/-,-,-,-,-/-,-,-,-,-");
  EXPECT_TRUE(libs(level).empty()) << "a tutorial level shows no libraries after its first entry";
}

TEST(LevelGeneration, TeachingPluginsAreUnlockedAndPlacedFromTheirEntries) {
  struct Case {
    const char* plugins;
    GridPos slot;
    std::string placed;  // "" when nothing is placed
    std::string unlockMessage;
  };
  const std::vector<Case> cases = {
      {R"(["3", "6", "Plugin_1", "ignored"])", {3, 6}, "Plugin_1", "Evt_PluginElementUnlock Plugin_1"},
      // An inner cell is no slot: nothing is placed, but the plugin was unlocked all the same.
      {R"(["3", "3", "Plugin_1"])", {3, 3}, "", "Evt_PluginElementUnlock Plugin_1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plugins);
    // A new world for each case, so that a plugin unlocked by the first case cannot hide a missing
    // unlock in the second.
    ModelWorld world(TableTexts::traceTables().set("map_tbchapter", chapter({tutorialLevel("t", "[[1]]", c.plugins)})));
    world.startRun();
    world.clearMessages();
    world.enter("t");
    EXPECT_EQ(world.messages({"Evt_PluginElementUnlock"}), Strings{c.unlockMessage});
    const auto& plugin = world.levels().NowMap()->GetGrid(c.slot)->PluginElement();
    // An empty slot holds null and is read as an empty string, which is what the inner cell case
    // expects.
    EXPECT_EQ(plugin ? plugin->Id() : std::string(), c.placed);
    EXPECT_TRUE(world.inventory().IsUnlocked("Plugin_1"));
  }
}

// The arguments are row, then column. Columns run to the right from x 1 and rows run down from y
// 5, so (row, column) becomes (column + 1, 5 - row), and (4, 4) gives (5, 1).
TEST(LevelGeneration, TheTableIndexOfATutorialCellIsItsRowAndColumn) {
  // The tutorial table [[1, 2], [0, 4]] puts row 0 at y 5 and column 0 at x 1.
  EXPECT_EQ(Level_V2::TableIndex2MapIndex(0, 0), (GridPos{1, 5}));
  EXPECT_EQ(Level_V2::TableIndex2MapIndex(0, 1), (GridPos{2, 5}));
  EXPECT_EQ(Level_V2::TableIndex2MapIndex(1, 0), (GridPos{1, 4}));
  EXPECT_EQ(Level_V2::TableIndex2MapIndex(4, 4), (GridPos{5, 1}));
}

TEST(LevelGeneration, ALevelCanBeLookedUpByDepthAndIndex) {
  ModelWorld world(TableTexts::traceTables().set("map_tbchapter", chapter({randomLevel("1_0", "[]")})));
  world.startRun();
  EXPECT_EQ(world.levels().GetLevel(1, 0), world.levels().GetLevel("1_0"));
  // The comparison above would also pass if both lookups returned null, so the level has to be
  // shown to exist.
  ASSERT_NE(world.levels().GetLevel(1, 0), nullptr);
  EXPECT_EQ(world.levels().GetLevel(1, 1), nullptr);
}

// --- the older level format ----------------------------------------------------------------

TEST(OlderLevel, TheIdIsDepthAndIndex) {
  Level level;
  level.deep = 3;
  level.childIndex = 12;
  EXPECT_EQ(level.Id(), "3_12");
}

// The presets add up to 15 + 7 + 3, 13 + 7 + 5 and 10 + 7 + 8, each 25. Sizes 0 and 4 lie outside
// the known ones and give no libraries.
TEST(OlderLevel, EachSizeHasItsPresetOfTwentyFiveCells) {
  const struct {
    int size;
    std::vector<std::pair<int, int>> libs;
  } cases[] = {
      {3, {{3, 15}, {2, 7}, {1, 3}}}, {2, {{3, 13}, {2, 7}, {1, 5}}}, {1, {{3, 10}, {2, 7}, {1, 8}}}, {0, {}}, {4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Level level;
    // Starts with a stray library, to show that filling replaces what was there, even for a size
    // without a preset.
    level._elementLibs = {{9, 9}};
    level.size = c.size;
    level.AutoFillElementLibs();
    std::vector<std::pair<int, int>> got;
    for (const auto& lib : level._elementLibs) got.emplace_back(lib.elementDefaultValue, lib.count);
    EXPECT_EQ(got, c.libs);
  }
}

TEST(OlderLevel, TheRandomFillTakesOneDrawPerPileAndStopsWhenTheCellsRunOut) {
  ModelWorld world;
  world.startRun(5);
  Level level;
  level.size = 2;
  level.AutoFillElementLibs();
  // Seeds again right before the map is made, so the 25 draws are counted from a known state
  // whatever the start of the run used.
  MathUtils::InitState(99);
  const Map* map = level.GenerateMap();
  EXPECT_EQ(pileCountsOf(*map), (std::map<int, int>{{3, 13}, {2, 7}, {1, 5}}));
  EXPECT_EQ(MathUtils::State(), advanced(99, 25));

  // Here the second library is cut to the 5 cells that are left after 20. The newer format drops
  // such a row as a whole and leaves those cells empty.
  level._elementLibs = {{4, 20}, {1, 10}};  // set by hand: more cells than there are
  level.deep = 2;
  const Map* over = level.GenerateMap();
  EXPECT_EQ(pileCountsOf(*over), (std::map<int, int>{{4, 20}, {1, 5}}));
  const Strings errors = world.errorLines();
  // The level is named by its id, made of the depth 2 set above and the index 0 it still has.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "2_0的元素库占据总格子数量超出"), errors.end());
}

TEST(OlderLevel, TheTeachingLayoutFillsTheOtherCellsWithEmptyPilesAndPlacesItsPlugin) {
  ModelWorld world;
  world.startRun();
  Level level;
  level._generateMethod = EGenerateMethod::Teach;
  // Two of the three entries land on inner cells, so 25 - 2 = 23 cells get an empty pile and the 7
  // appears nowhere in the counts.
  level._elementLibsTeach = {{{1, 5}, 4}, {{3, 3}, 2}, {{0, 3}, 7}};  // (0, 3) is no inner cell
  level._pluginElementLibsTeach = {{{0, 2}, "Plugin_1"}};
  world.clearMessages();
  const Map* map = level.GenerateMap();
  EXPECT_EQ(pileCountsOf(*map), (std::map<int, int>{{0, 23}, {2, 1}, {4, 1}}));
  EXPECT_EQ(map->GetElement(GridPos{1, 5})->Value(), 4);
  // The unlock comes before the placement, the same order as in an entry to a newer level.
  EXPECT_EQ(world.messages({"Evt_PluginElementUnlock", "PluginEvent"}),
            (Strings{"Evt_PluginElementUnlock Plugin_1", "PluginEvent 0,2 Plugin_1 true"}));
  EXPECT_TRUE(world.inventory().IsUnlocked("Plugin_1"));
}

}  // namespace
}  // namespace ember::test
