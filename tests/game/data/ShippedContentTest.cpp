// The content of the shipped tables (assets/Config/Json): every text the game looks up exists in
// the three languages and quotes the numbers the rules use, every plugin and boost class has its
// record, and the chapter and the ship have the shape a run needs.

#include "tests/game/progression/ModelWorld.h"

#include "engine/core/Log.h"

#include "game/config/Tables.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/progression/SkillHelper.h"
#include "game/reactor/PluginHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace ember::test {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(EMBER_SOURCE_DIR) / "assets";
const std::filesystem::path kShipped = kAssets / "Config" / "Json";

std::vector<std::string> pluginClasses() {
  std::vector<std::string> ids;
  for (const auto& [name, prototype] : PluginHelper::Type()) ids.emplace_back(name);
  return ids;
}

std::vector<std::string> boostClasses() {
  std::vector<std::string> ids;
  for (const auto& [name, prototype] : SkillHelper::Type()) ids.push_back(name);
  return ids;
}

class ShippedContent : public ::testing::Test {
 protected:
  std::shared_ptr<const cfg::Tables> tables = cfg::loadTablesFromFolder(kShipped);
};

TEST_F(ShippedContent, EveryPluginAndBoostIsNamedAndDescribedInAllThreeLanguages) {
  // The keys the plugin room, the slot views, the lab and the boost bar form; "Boost_1" is the
  // row a boost without its own record reads, so its texts can show too.
  std::vector<std::string> keys;
  for (const auto& id : pluginClasses()) {
    keys.push_back(PluginHelper::GetPluginNameLocKey(id));
    keys.push_back(PluginHelper::GetPluginDescriptionLocKey(id));
  }
  std::vector<std::string> boosts = boostClasses();
  boosts.emplace_back("Boost_1");
  for (const auto& id : boosts) {
    keys.push_back(SkillHelper::GetLoc_BoostName(id));
    keys.push_back(SkillHelper::GetLoc_BoostDesc(id));
  }
  ASSERT_EQ(keys.size(), 2u * (17 + 10));
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    const auto row = tables->TbLocalization().GetOrDefault(key);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->CN.empty());
    EXPECT_FALSE(row->EN.empty());
    EXPECT_FALSE(row->JA.empty());
  }
}

TEST_F(ShippedContent, DescriptionsQuoteTheNumbersOfTheirRecords) {
  // A retuned Arg1 must not leave a stale number on screen, in any language.
  std::map<std::string, std::string> amounts;
  for (const auto& id : boostClasses()) amounts[id] = tables->TbBoost().Get(id)->Arg1;
  for (const char* id : {"Plugin_15", "Plugin_EnergyRecycle"}) amounts[id] = tables->TbPlugin().Get(id)->Arg1;
  for (const auto& [id, amount] : amounts) {
    SCOPED_TRACE(id);
    const auto row = tables->TbLocalization().Get("T_" + id + "_Desc");
    const std::regex number("(^|[^0-9])" + amount + "([^0-9]|$)");
    EXPECT_TRUE(std::regex_search(row->CN, number)) << row->CN;
    EXPECT_TRUE(std::regex_search(row->EN, number)) << row->EN;
    EXPECT_TRUE(std::regex_search(row->JA, number)) << row->JA;
  }
}

TEST_F(ShippedContent, EveryPluginAndBoostClassHasItsOwnRecord) {
  // Without its own record a class silently plays with the fallback's numbers.
  for (const auto& id : pluginClasses()) EXPECT_NE(tables->TbPlugin().GetOrDefault(id), nullptr) << id;
  for (const auto& id : boostClasses()) EXPECT_NE(tables->TbBoost().GetOrDefault(id), nullptr) << id;
  EXPECT_NE(tables->TbBoost().GetOrDefault("Boost_1"), nullptr);
  EXPECT_EQ(tables->TbPlugin().DataList().size(), 17u);
  EXPECT_EQ(tables->TbBoost().DataList().size(), 10u);
}

TEST_F(ShippedContent, TheChapterHasAPlanetToDrawAtEveryDepthAndCostsThatRise) {
  const auto chapter = tables->TbChapter().GetOrDefault("2");
  ASSERT_NE(chapter, nullptr);
  std::map<int, std::vector<const cfg::map::Level*>> byDepth;
  for (const auto& level : chapter->Level) byDepth[level->Deep].push_back(level.get());
  ASSERT_FALSE(byDepth.empty());
  const int deepest = byDepth.rbegin()->first;

  // The run starts on the first planet of depth 1: the teaching level with its plugin.
  const cfg::map::Level& first = *byDepth.at(1).front();
  EXPECT_EQ(first.MapGenerateMethod, cfg::map::EMapGenerateMethod::Tutorial);
  ASSERT_EQ(first.TutorialPluginsData.size(), 3u);
  EXPECT_NE(tables->TbPlugin().GetOrDefault(first.TutorialPluginsData[2]), nullptr);

  std::set<std::string> ids;
  double cheapestBefore = 0;
  for (int depth = 2; depth <= deepest; ++depth) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    ASSERT_TRUE(byDepth.count(depth));
    const auto& planets = byDepth.at(depth);
    EXPECT_GE(planets.size(), 2u);  // a choice of cards
    double cheapest = planets.front()->Cost;
    for (const cfg::map::Level* level : planets) {
      SCOPED_TRACE(level->LevelID);
      EXPECT_TRUE(ids.insert(level->LevelID).second);
      EXPECT_EQ(level->MapGenerateMethod, cfg::map::EMapGenerateMethod::Default);
      int cells = 0;
      for (const auto& pile : level->ElementsNum) {
        ASSERT_EQ(pile.size(), 2u);
        EXPECT_GE(pile[0], 1);
        cells += pile[1];
      }
      EXPECT_LE(cells, 25);
      if (level->RewardType == cfg::tech::ERewardType::Plugin)
        EXPECT_NE(tables->TbPlugin().GetOrDefault(level->RewardID), nullptr);
      else
        EXPECT_TRUE(level->RewardID.empty());
      cheapest = std::min(cheapest, static_cast<double>(level->Cost));
    }
    EXPECT_GT(cheapest, cheapestBefore);  // every step deeper costs more than the last
    cheapestBefore = cheapest;
  }
}

TEST_F(ShippedContent, TheShipStartsWithKnownPluginsAndATreeOfKnownBoosts) {
  const auto ship = tables->TbSpaceship().GetOrDefault("Ship_Example");
  ASSERT_NE(ship, nullptr);
  EXPECT_GT(ship->InitEnergy, 0);
  EXPECT_LE(ship->InitEnergy, ship->InitMaxEnergy);
  EXPECT_GE(ship->InitChargeLimit, 2);  // the start firing counts: 1 would leave no container firing
  for (const auto& id : ship->InitPlguinsID) EXPECT_NE(tables->TbPlugin().GetOrDefault(id), nullptr) << id;
  const auto tree = tables->TbTechTree().GetOrDefault(ship->BindTechTreeID);
  ASSERT_NE(tree, nullptr);
  std::set<std::string> nodes;
  for (const auto& node : tree->TechTreeNodeList) nodes.insert(node->NodeID);
  const std::vector<std::string> boosts = boostClasses();
  for (const auto& node : tree->TechTreeNodeList) {
    SCOPED_TRACE(node->NodeID);
    EXPECT_NE(std::find(boosts.begin(), boosts.end(), node->BindBoostID), boosts.end());
    EXPECT_GT(node->UnlockCost, 0);
    for (const auto& child : node->ChildNodes) EXPECT_TRUE(nodes.count(child)) << child;
  }
}

// Entering every shipped level is checked by ShippedTables (tests/game/levels).

}  // namespace
}  // namespace ember::test
