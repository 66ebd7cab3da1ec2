// Table data that check-config only warns about, played: the game loads it and each rule handles
// it as it should (an id that names nothing is logged and skipped, a teaching plugin with the
// empty id places nothing), with no failure later in the run.

#include "tests/game/progression/ModelWorld.h"

#include "game/config/RecordReader.h"
#include "game/config/Tables.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Plugin.h"
#include "game/progression/PluginInfo.h"
#include "game/progression/SkillManager.h"
#include "game/progression/TechTree.h"
#include "game/progression/TechTreeHelper.h"
#include "game/progression/TechTreeMgr.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ember::test {
namespace {

using cfg::Json;
using Strings = std::vector<std::string>;
using State = TechTreeNode::ETechTreeNodeState;

// Edits one field of the trace tables per case, checks that the table check answers with a warning
// on that field and no error, then plays a run on the same texts. The edited JSON goes back into
// the text set that both the check and the world read, so the verdict and the play concern the
// same data. The play step runs after the run has started, so log lines written while the tables
// load are already there for it to read.
struct Case {
  const char* name;
  const char* table;
  std::function<void(Json&)> edit;
  std::string warnedField;  // the field check-config names
  std::function<void(ModelWorld&)> play;
};

// Compares whole lines, not parts of them, and accepts a match among the errors or the warnings,
// so a case need not say at which level a rule logs.
bool logged(const ModelWorld& world, const std::string& line) {
  const Strings errors = world.errorLines();
  const Strings warnings = world.warningLines();
  return std::count(errors.begin(), errors.end(), line) + std::count(warnings.begin(), warnings.end(), line) > 0;
}

// Returns a reference into the parsed table, so an assignment through it edits the JSON that is
// later dumped. Index 0 is "cross" and 1 is "sparse", as the warned field names show.
Json& level(Json& chapters, std::size_t i) { return chapters[0]["Level"][i]; }
// The unedited list holds five nodes. Index 2 is "charge" and 4 is "both", so an appended node
// lands at index 5.
Json& node(Json& trees, std::size_t i) { return trees[0]["TechTreeNodeList"][i]; }
TechTree& tree(ModelWorld& world) { return *world.player().TechTreeMgr()->CurTree(); }

// The tutorial level "cross" teaches from its entries; what stands at its slot (0, 3) afterwards.
std::string placedAtCrossSlot(ModelWorld& world, GridPos slot = {0, 3}) {
  // A slot outside the map and a slot with nothing on it both read as the empty string.
  const MapGrid* grid = world.levels().NowMap()->GetGrid(slot);
  const PluginElement_V2* plugin = grid ? grid->PlacedPlugin() : nullptr;
  return plugin ? plugin->Id() : "";
}

TEST(WarnedTables, LoadAndPlayAsTheRulesSay) {
  const std::vector<Case> cases = {
      {"an unknown starting plugin", "tech_tbspaceship", [](Json& r) { r[0]["InitPlguinsID"][1] = "Plugin_99"; },
       "InitPlguinsID[1]",
       [](ModelWorld& world) {
         // Counted into the inventory without a lookup; placing it makes nothing.
         const PluginInfo* info = world.inventory().HavePluginsInfo("Plugin_99");
         // A failed ASSERT leaves just this lambda; the loop below then goes on with the next
         // case.
         ASSERT_NE(info, nullptr);
         EXPECT_EQ(info->count, 1);
         world.enter("sparse");
         PlayerHelper::SetPlugin(GridPos{6, 1}, "Plugin_99");
         EXPECT_EQ(placedAtCrossSlot(world, {6, 1}), "");
         world.idle();
       }},
      {"an unknown reward plugin", "map_tbchapter",
       [](Json& r) {
         level(r, 1)["RewardType"] = 1;
         level(r, 1)["RewardID"] = "Plugin_99";
       },
       "Level[1] (LevelID \"sparse\").RewardID",
       [](ModelWorld& world) {
         // The travel grants it as the bridge does: unlocked, but no unit of a kind that is no plugin.
         const Level_V2* sparse = world.levels().GetLevel("sparse");
         // The reward id is read back from the loaded level, so the grant below uses what the
         // table said and not a literal.
         ASSERT_NE(sparse, nullptr);
         world.clearMessages();
         PlayerHelper::GainPlugin(sparse->RewardID());
         EXPECT_TRUE(world.inventory().IsUnlocked("Plugin_99"));
         // Unlike the starting plugin above, which is counted with one unit, a granted unknown id
         // is unlocked but gets no inventory entry.
         EXPECT_EQ(world.inventory().HavePluginsInfo("Plugin_99"), nullptr);
         EXPECT_EQ(world.messages({"Evt_GainNewPlugin"}), Strings{"Evt_GainNewPlugin Plugin_99"});
         world.enter("sparse");
       }},
      {"an unknown taught plugin", "map_tbchapter", [](Json& r) { level(r, 0)["TutorialPluginsData"][2] = "P"; },
       "Level[0] (LevelID \"cross\").TutorialPluginsData[2]",
       [](ModelWorld& world) {
         // Clears what starting the run sent, so the list compared below holds just the messages
         // of entering the level.
         world.clearMessages();
         world.enter("cross");
         EXPECT_EQ(world.messages({"Evt_PluginElementUnlock"}), Strings{"Evt_PluginElementUnlock P"});
         EXPECT_EQ(placedAtCrossSlot(world), "") << "the factory makes nothing for it";
       }},
      {"a teaching row of two entries", "map_tbchapter",
       [](Json& r) {
         // The first two entries are the slot, (0, 3), and the third is the plugin id. With the
         // third left out, the slot still reads but the id is empty.
         level(r, 0)["TutorialPluginsData"] = Json::array({"0", "3"});
       },
       "Level[0] (LevelID \"cross\").TutorialPluginsData",
       [](ModelWorld& world) {
         world.clearMessages();
         world.enter("cross");
         EXPECT_EQ(world.messages({"Evt_PluginElementUnlock"}), Strings{"Evt_PluginElementUnlock "})
             << "the empty id is taught";
         EXPECT_EQ(placedAtCrossSlot(world), "");
       }},
      {"a teaching row of one entry", "map_tbchapter",
       [](Json& r) { level(r, 0)["TutorialPluginsData"] = Json::array({"3"}); },
       "Level[0] (LevelID \"cross\").TutorialPluginsData",
       [](ModelWorld& world) {
         world.enter("cross");
         // The single entry "3" becomes the first coordinate and the absent second one reads as 0,
         // so the slot to look at is (3, 0) and not the usual (0, 3).
         EXPECT_EQ(placedAtCrossSlot(world, {3, 0}), "") << "the row reads 0, the id is empty";
       }},
      {"a node granting an unknown boost", "tech_tbtechtree", [](Json& r) { node(r, 2)["BindBoostID"] = "Boost_9"; },
       "TechTreeNodeList[2] (NodeID \"charge\").BindBoostID",
       [](ModelWorld& world) {
         // Taken before the unlock, because the check is that the count does not move, whatever
         // the run started with.
         const std::size_t skills = world.player().SkillManager()->Skills().size();
         // The second argument makes the unlock free, so this case needs no energy beforehand.
         EXPECT_TRUE(TechTreeHelper::UnlockNode("charge", true));
         EXPECT_EQ(world.player().SkillManager()->Skills().size(), skills) << "no boost is granted";
         EXPECT_TRUE(logged(world, "未找到[Boost_9]的Boost"));
       }},
      {"an unknown child", "tech_tbtechtree",
       [](Json& r) {
         node(r, 2)["ChildNodes"] = Json::array({"nope", "both"});
       },
       "TechTreeNodeList[2] (NodeID \"charge\").ChildNodes[0]",
       [](ModelWorld& world) {
         // Logged while the tree was built at the start of the run, before this step does
         // anything.
         EXPECT_TRUE(logged(world, "Map中不存在nope的节点")) << "logged and skipped";
         EXPECT_EQ(tree(world).Nodes().size(), 5u);
         // The unlocks below pass false and so are paid for; the energy has to be there first.
         world.energy().SetEnergyChange(1000);
         EXPECT_TRUE(TechTreeHelper::UnlockNode("charge", false));
         EXPECT_TRUE(TechTreeHelper::UnlockNode("tank", false));
         // "both" opens after its two parents, "charge" and "tank", are bought. Getting there
         // shows that the bad entry in front of it in the list did not cut the rest of the list
         // off.
         EXPECT_EQ(tree(world).GetNode("both")->State(), State::CostEnergy) << "the known child still opens";
       }},
      {"a node id twice", "tech_tbtechtree",
       [](Json& r) {
         // A copy, so the changed index stays out of the original node, which remains at position
         // 2.
         Json again = node(r, 2);
         again["IndexX"] = 9;
         r[0]["TechTreeNodeList"].push_back(again);
       },
       "TechTreeNodeList[5].NodeID",
       [](ModelWorld& world) {
         EXPECT_TRUE(logged(world, "1的charge已经存在"));
         ASSERT_EQ(tree(world).Nodes().size(), 6u) << "both nodes stay in the tree";
         world.energy().SetEnergyChange(1000);
         EXPECT_TRUE(TechTreeHelper::UnlockNode("charge", false));
         // Read by position, because a lookup by id cannot tell the two nodes apart.
         EXPECT_EQ(tree(world).Nodes()[2]->State(), State::Unlocked) << "the id reaches the first";
         EXPECT_EQ(tree(world).Nodes()[5]->State(), State::CostEnergy) << "the second is never reached by id";
       }},
      {"a cycle", "tech_tbtechtree", [](Json& r) { node(r, 4)["ChildNodes"] = Json::array({"charge"}); },
       "TechTreeNodeList[4] (NodeID \"both\").ChildNodes",
       [](ModelWorld& world) {
         world.energy().SetEnergyChange(1000);
         EXPECT_TRUE(TechTreeHelper::UnlockNode("tank", false));
         // The edit makes "both" a parent of "charge", while "charge" is already a parent of
         // "both". Buying "tank" meets one of the two needs of "both", so each of the pair still
         // waits for the other.
         EXPECT_EQ(tree(world).GetNode("charge")->State(), State::Locked) << "its parent on the cycle is not bought";
         EXPECT_EQ(tree(world).GetNode("both")->State(), State::Locked);
         EXPECT_FALSE(TechTreeHelper::UnlockNode("charge", false));
         EXPECT_TRUE(TechTreeHelper::UnlockNode("charge", true)) << "a free unlock still opens it";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from new texts, so no edit carries over into the next case.
    TableTexts texts = TableTexts::traceTables();
    Json root = Json::parse(texts.texts.at(c.table));
    c.edit(root);
    texts.set(c.table, root.dump());

    // check-config's verdict: a warning on that field, no error.
    const cfg::TableSource source = [&texts](std::string_view name) -> std::optional<std::string> {
      // Reads the edited texts by reference. A table name that is not among them throws instead of
      // passing for an empty table.
      return texts.texts.at(std::string(name));
    };
    const cfg::TableCheck check = cfg::checkTables(source);
    // The message is evaluated just when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(check.errors.empty()) << check.errors.front().what();
    // Other warnings may stand beside the expected one, but its field path must match in full,
    // index and id included.
    EXPECT_TRUE(std::any_of(check.warnings.begin(), check.warnings.end(),
                            [&](const cfg::TableFormatError& w) { return w.field() == c.warnedField; }));

    ModelWorld world(texts);
    world.startRun();
    c.play(world);
  }
}

}  // namespace
}  // namespace ember::test
