// Tech tree: the states after the build, buying with energy, and the rule that a bought node
// stays bought (no node grants its boost twice).

#include "tests/game/progression/ModelWorld.h"

#include "game/player/Player.h"
#include "game/player/Test_TechTree.h"
#include "game/progression/Energy.h"
#include "game/progression/SkillManager.h"
#include "game/progression/TechTreeHelper.h"
#include "game/progression/TechTreeMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;
using State = TechTreeNode::ETechTreeNodeState;

// Feeds small hand-written trees into the game as JSON tables and checks how node states, energy,
// boosts and messages follow from them. Tests describe a tree as a list of nodes, worldWithTree
// turns it into the tech tree table and starts a run, and states() reads the result back by id.
// Purchases go through TechTreeHelper, while some tests call the manager or a node directly to
// reach changes that a purchase would refuse. The remaining tables are the trace tables, so boost
// amounts and starting energy come from there.
struct Node {
  std::string id;
  int cost = 0;
  Strings children;
  std::string boost = "Boost_ChargeLimit_1";
};

// Nodes keep their list order, which matters to the build, and each takes its list position as
// IndexX with IndexY 0, so two nodes never share a place. Ids are pasted in unescaped and must not
// contain quotes or backslashes.
std::string treeJson(const std::vector<Node>& nodes, const std::string& id = "1") {
  std::string out = R"([{"TechTreeID": ")" + id + R"(", "TechTreeNodeList": [)";
  int x = 0;
  for (const Node& n : nodes) {
    // x is still 0 only for the first node, since it is increased further down; it serves as both
    // separator test and position.
    if (x) out += ",";
    std::string children;
    for (const auto& c : n.children) children += (children.empty() ? "\"" : ",\"") + c + "\"";
    out += R"({"NodeID": ")" + n.id + R"(", "IndexX": )" + std::to_string(x++) + R"(, "IndexY": 0, "ChildNodes": [)" +
           children + R"(], "UnlockCost": )" + std::to_string(n.cost) + R"(, "BindBoostID": ")" + n.boost + R"("})";
  }
  return out + "]}]";
}

std::string stateName(State s) {
  switch (s) {
    case State::CostEnergy:
      return "CostEnergy";
    case State::Unlocked:
      return "Unlocked";
    case State::Locked:
      return "Locked";
  }
  // Reached only by a value outside the three named states.
  return "?";
}

std::map<std::string, std::string> states(const ModelWorld& world) {
  std::map<std::string, std::string> out;
  // Keyed by id, so comparisons ignore the list order, and a repeated id would overwrite the
  // earlier entry. The world needs a current tree.
  for (const auto& node : world.player().TechTreeMgr()->CurTree()->Nodes()) out[node->Id()] = stateName(node->State());
  return out;
}

std::unique_ptr<ModelWorld> worldWithTree(const std::vector<Node>& nodes) {
  // On the heap because a ModelWorld can be neither copied nor moved.
  auto world = std::make_unique<ModelWorld>(TableTexts::traceTables().set("tech_tbtechtree", treeJson(nodes)));
  world->startRun();
  return world;
}

TEST(TechTree, StatesAfterTheBuild) {
  struct Case {
    const char* name;
    std::vector<Node> nodes;
    std::map<std::string, std::string> expected;
  };
  // Cost 0 unlocks a node, and that opens its children for purchase, but no further: in the chain,
  // B becomes CostEnergy while C stays Locked. A node without parents starts open for purchase.
  // With two parents, one unlocked parent is not enough: C stays Locked because B is not yet
  // bought.
  const std::vector<Case> cases = {
      {"chain",
       {{"A", 0, {"B"}}, {"B", 5, {"C"}}, {"C", 5}},
       {{"A", "Unlocked"}, {"B", "CostEnergy"}, {"C", "Locked"}}},
      {"parentless", {{"P", 10}, {"Q", 0}}, {{"P", "CostEnergy"}, {"Q", "Unlocked"}}},
      {"two parents",
       {{"A", 0, {"C"}}, {"B", 5, {"C"}}, {"C", 5}},
       {{"A", "Unlocked"}, {"B", "CostEnergy"}, {"C", "Locked"}}},
      // A cost-0 child listed before its cost-0 parent is unlocked first and stays unlocked.
      {"free child first",
       {{"kid", 0}, {"mum", 0, {"kid", "next"}}, {"next", 5}},
       {{"kid", "Unlocked"}, {"mum", "Unlocked"}, {"next", "CostEnergy"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one pass of the loop, so the previous world is gone before the next is built, as
    // only one may exist at a time.
    auto world = worldWithTree(c.nodes);
    EXPECT_EQ(states(*world), c.expected);
  }
}

// A repeated NodeID is refused with the tables (TableChecks); a repeated place is the rules' own.
TEST(TechTree, RepeatedPlacesAreReportedAndKept) {
  // Written out by hand because treeJson never repeats a place; here A and B both sit at (0, 0).
  const std::string json = R"([{"TechTreeID": "1", "TechTreeNodeList": [
      {"NodeID": "A", "IndexX": 0, "IndexY": 0, "ChildNodes": [], "UnlockCost": 5, "BindBoostID": "Boost_ChargeLimit_1"},
      {"NodeID": "B", "IndexX": 0, "IndexY": 0, "ChildNodes": [], "UnlockCost": 5, "BindBoostID": "Boost_ChargeLimit_2"},
      {"NodeID": "C", "IndexX": 2, "IndexY": 1, "ChildNodes": [], "UnlockCost": 0, "BindBoostID": "Boost_ChargeLimit_3"}]}])";
  ModelWorld world(TableTexts::traceTables().set("tech_tbtechtree", json));
  world.startRun();
  const Strings errors = world.errorLines();
  // The line says that place (0, 0) of tree 1 already exists; one clash gives one report.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "1的(0, 0)已经存在"), 1);
  const auto& tree = *world.player().TechTreeMgr()->CurTree();
  ASSERT_EQ(tree.Nodes().size(), 3u) << "nodes of a repeated place stay in the list";
  // The largest indices in use, both from C at (2, 1), not counts of columns or rows.
  EXPECT_EQ(tree.MaxX(), 2);
  EXPECT_EQ(tree.MaxY(), 1);
  Strings got;
  // Built as a list, unlike states(), so that the order of the nodes is checked as well.
  for (const auto& node : tree.Nodes()) got.push_back(node->Id() + ":" + stateName(node->State()));
  EXPECT_EQ(got, (Strings{"A:CostEnergy", "B:CostEnergy", "C:Unlocked"}));
}

TEST(TechTree, BuyingNeedsTheEnergyAndPaysBeforeTheStateChanges) {
  auto world = worldWithTree({{"A", 0, {"B"}}, {"B", 5, {"C"}}, {"C", 5}});
  Energy& energy = world->energy();
  // SetEnergyChange takes a difference, so this leaves exactly 4, one short of B's cost of 5.
  energy.SetEnergyChange(4 - std::int64_t{energy.Value()});
  EXPECT_FALSE(TechTreeHelper::UnlockNode("B", false));
  EXPECT_EQ(states(*world).at("B"), "CostEnergy");

  // 4 + 3 = 7, and paying 5 leaves the 2 seen in the message below.
  energy.SetEnergyChange(3);
  world->clearMessages();
  EXPECT_TRUE(TechTreeHelper::UnlockNode("B", false));
  EXPECT_EQ(energy.Value(), 2);
  // The payment comes first, then B's new state, then its boost, and only then does child C open.
  // A listener to B's state change therefore sees the reduced energy, but comes before the skill
  // is announced. The maximum is 300 because this tree lacks the trace tree's free +200 node.
  EXPECT_EQ(world->messages({"EnergyChangeEvent", "Evt_TechTreeNodeStateChange", "Evt_SkillChange"}),
            (Strings{"EnergyChangeEvent -5 2 300", "Evt_TechTreeNodeStateChange B:Unlocked",
                     "Evt_SkillChange Add TechTree Boost_ChargeLimit_1", "Evt_TechTreeNodeStateChange C:CostEnergy"}));
  EXPECT_FALSE(TechTreeHelper::UnlockNode("B", false)) << "an unlocked node cannot be bought again";
  EXPECT_FALSE(TechTreeHelper::UnlockNode("nowhere", false));
  // An unknown id is refused and also logged, as a node that does not exist in the map.
  EXPECT_EQ(world->errorLines().back(), "Map中不存在nowhere的节点");
}

TEST(TechTree, ABoughtNodeStaysBoughtWhenAParentIsUnlockedLater) {
  // kid is unlocked for free first; unlocking its parent afterwards must not reopen it.
  auto world = worldWithTree({{"mum", 7, {"kid"}}, {"kid", 3, {}, "Boost_FissionEnergy_1"}});
  // Plenty of energy, so the refusal to sell kid again further down cannot come from a lack of it.
  world->energy().SetEnergyChange(1000);
  // With true the node is unlocked without payment, even though kid is still Locked behind mum.
  EXPECT_TRUE(TechTreeHelper::UnlockNode("kid", true));
  // Taken after kid's boost has applied; a second grant would raise the value above this.
  const int splitAfterKid = world->energy().FissionEnergy();
  EXPECT_TRUE(TechTreeHelper::UnlockNode("mum", false));
  EXPECT_EQ(states(*world).at("kid"), "Unlocked");
  EXPECT_FALSE(TechTreeHelper::UnlockNode("kid", false));
  EXPECT_EQ(world->energy().FissionEnergy(), splitAfterKid) << "the per-split boost was granted once";
}

TEST(TechTree, OnlyAChangeToUnlockedGrantsTheBoostAndEveryChangeIsAnnounced) {
  auto world = worldWithTree({{"A", 5}});
  TechTreeNode& node = *world->player().TechTreeMgr()->CurTree()->Nodes().at(0);
  int heard = 0;
  // Added after the build, so changes made while the tree was set up are not counted.
  node.onStateChange.push_back([&heard](TechTreeNode&) { ++heard; });
  struct Case {
    State to;
    Strings messages;
  };
  // The cases run in order on the same node, each starting from the state the last one left.
  // Setting the same state twice is announced twice, and only the last case brings a skill
  // message.
  const std::vector<Case> cases = {
      {State::Locked, {"Evt_TechTreeNodeStateChange A:Locked"}},
      {State::CostEnergy, {"Evt_TechTreeNodeStateChange A:CostEnergy"}},
      {State::CostEnergy, {"Evt_TechTreeNodeStateChange A:CostEnergy"}},  // the same state again
      {State::Unlocked, {"Evt_TechTreeNodeStateChange A:Unlocked", "Evt_SkillChange Add TechTree Boost_ChargeLimit_1"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(stateName(cases[i].to));
    world->clearMessages();
    node.SetNodeState(cases[i].to);
    EXPECT_EQ(world->messages({"Evt_TechTreeNodeStateChange", "Evt_SkillChange"}), cases[i].messages);
    EXPECT_EQ(heard, static_cast<int>(i) + 1) << "the node's own callbacks hear every change";
  }
}

TEST(TechTree, CostZeroNodesGrantTheirBoostsOnceAtTheShipsStart) {
  ModelWorld world;  // the trace tables: free_child (per split +2) listed before free (capacity +200)
  world.startRun();
  // 10 from the ship plus 2 from free_child, granted once; a second grant would give 14. The
  // capacity below is likewise 300 + 200.
  EXPECT_EQ(world.energy().FissionEnergy(), 12);
  EXPECT_EQ(world.energy().MaxValue(), 500);
  EXPECT_FALSE(TechTreeHelper::UnlockNode("free_child", false));
  // One skill for each of the two free nodes; the refused purchase just above added none.
  EXPECT_EQ(world.player().SkillManager()->Skills().size(), 2u);
}

TEST(TechTree, ReplacingTheTreeAnnouncesTheNewBeforeDestroyingTheOld) {
  ModelWorld world;
  world.startRun();
  world.clearMessages();
  TechTreeHelper::CreateTechTree("1");
  // Both trees have the id 1, so only the class names tell the messages apart. Code that clears
  // its state on the destroy message would wipe what it had just set up for the new tree.
  EXPECT_EQ(world.messages({"Evt_TechTreeInit", "Evt_TechTreeDestroy"}),
            (Strings{"Evt_TechTreeInit 1", "Evt_TechTreeDestroy 1"}));
  EXPECT_EQ(world.player().TechTreeMgr()->CurTree()->Nodes().size(), 5u);
}

TEST(TechTree, TheManagerForwardsToItsTreeAndTheHelperLocksAndTestsById) {
  auto world = worldWithTree({{"A", 0, {"B"}}, {"B", 5}});
  TechTreeMgr& mgr = *world->player().TechTreeMgr();
  ASSERT_TRUE(mgr.GetNode("B"));
  EXPECT_EQ(mgr.GetNode("B")->Id(), "B");
  EXPECT_TRUE(TechTreeHelper::CanPlayerUnlockNode("B"));
  EXPECT_TRUE(TechTreeHelper::LockNode("B"));
  EXPECT_EQ(states(*world).at("B"), "Locked");
  // LockNode put B back to Locked, and a purchase needs CostEnergy.
  EXPECT_FALSE(TechTreeHelper::CanPlayerUnlockNode("B")) << "a locked node cannot be bought";
  // The manager unlocks by id whatever the state, here from Locked, which the purchase rule has
  // just refused.
  EXPECT_TRUE(mgr.UnlockNode("B"));
  EXPECT_EQ(states(*world).at("B"), "Unlocked");
  // Locking also works on a node that is already unlocked, not just on one open for purchase.
  EXPECT_TRUE(mgr.LockNode("A"));
  EXPECT_EQ(states(*world).at("A"), "Locked");
  EXPECT_FALSE(TechTreeHelper::CanPlayerUnlockNode("nowhere"));
  EXPECT_EQ(world->errorLines().back(), "Map中不存在nowhere的节点");
  // Takes an unlock cost: 0 means unlocked from the start, 5 means it must be bought.
  EXPECT_TRUE(TechTreeHelper::IsNodeDefaultUnlocked(0));
  EXPECT_FALSE(TechTreeHelper::IsNodeDefaultUnlocked(5));
  // After a reset there is no tree to search, so lookups give null and locking returns false.
  mgr.Reset();
  EXPECT_EQ(mgr.GetNode("A"), nullptr);
  EXPECT_FALSE(mgr.LockNode("A"));
  EXPECT_FALSE(TechTreeHelper::LockNode("A"));
}

TEST(TechTree, TheEditorHookBuildsTreeOneAndGrantsABoostThroughIt) {
  auto world = worldWithTree({{"A", 9, {}, "Boost_EnergyCapacity_3"}});
  Test_TechTree hook;
  hook.AddListener();
  // Given without the "Boost_" prefix, yet it reaches node A, which is bound to
  // Boost_EnergyCapacity_3.
  hook.boostId = "EnergyCapacity_3";
  hook.GainBoost();
  EXPECT_EQ(states(*world).at("A"), "Unlocked");
  const auto before = world->player().TechTreeMgr()->CurTree();
  hook.Test();
  // The new tree has the same id, so comparing the trees themselves is what shows the replacement.
  EXPECT_NE(world->player().TechTreeMgr()->CurTree(), before);
  EXPECT_EQ(world->player().TechTreeMgr()->CurTree()->Id(), "1");
  // The hook is a local object, so its listener is taken off before it goes out of scope.
  hook.RemoveListener();
}

TEST(TechTree, GainBoostDirectlyUnlocksBoundNodesOrGoesToTheBar) {
  auto world = worldWithTree({{"X", 9, {}, "Boost_EnergyCapacity_3"}, {"Y", 9, {}, "Boost_EnergyCapacity_3"}});
  TechTreeMgr& mgr = *world->player().TechTreeMgr();
  // Both X and Y are bound to this boost, and one call unlocks both rather than stopping at the
  // first match.
  EXPECT_TRUE(TechTreeHelper::GainBoostDirectly(mgr, "Boost_EnergyCapacity_3"));
  EXPECT_EQ(states(*world), (std::map<std::string, std::string>{{"X", "Unlocked"}, {"Y", "Unlocked"}}));
  world->clearMessages();
  // False does not mean that nothing was granted: no node is bound to this boost, so it goes to
  // the bar instead, as the message shows.
  EXPECT_FALSE(TechTreeHelper::GainBoostDirectly(mgr, "Boost_ChargeLimit_2"));
  EXPECT_EQ(world->messages({"Evt_SkillChange"}), Strings{"Evt_SkillChange Add Bar Boost_ChargeLimit_2"});
}

}  // namespace
}  // namespace ember::test
