// The table set as the game loads it: the trace tables, the load order, document order,
// lookups, and records that outlive the set they came from.

#include "tests/game/config/TableTestSupport.h"

#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ember::cfg {
namespace {

using testing::MemorySource;

TEST(Tables, LoadsTheTraceTables) {
  const auto tables = loadTablesFromFolder(testing::traceTablesDir());

  EXPECT_EQ(tables->TbItem().DataList().size(), 0u);
  EXPECT_EQ(tables->TbBoost().DataList().size(), 10u);
  EXPECT_EQ(tables->TbTechTree().DataList().size(), 1u);
  EXPECT_EQ(tables->TbLocalization().DataList().size(), 0u);
  EXPECT_EQ(tables->TbSpaceship().DataList().size(), 1u);
  EXPECT_EQ(tables->TbChapter().DataList().size(), 1u);
  EXPECT_EQ(tables->TbPlugin().DataList().size(), 17u);
  // The sum of the seven sizes above: 0 + 10 + 1 + 0 + 1 + 1 + 17. The tree's five nodes and the
  // chapter's five levels belong to their records and are not counted.
  EXPECT_EQ(tables->recordCount(), 30u);

  const auto ship = tables->TbSpaceship().Get("Ship_Example");
  EXPECT_EQ(ship->InitEnergy, 100);
  EXPECT_EQ(ship->InitMaxEnergy, 300);
  EXPECT_EQ(ship->InitChargeLimit, 2);
  // The same ID twice: the list keeps repeats, so the ship starts with two plugins of one kind.
  EXPECT_EQ(ship->InitPlguinsID, (std::vector<std::string>{"Plugin_Plug", "Plugin_Plug"}));

  // Follows the reference the way a user of the tables does, from the ship's BindTechTreeID to the
  // tree with that key. Get throws if the key is unknown, so the pointer needs no null check.
  const auto tree = tables->TbTechTree().Get(ship->BindTechTreeID);
  ASSERT_EQ(tree->TechTreeNodeList.size(), 5u);
  EXPECT_EQ(tree->TechTreeNodeList.at(1)->NodeID, "free");
  EXPECT_EQ(tree->TechTreeNodeList.at(1)->ChildNodes, (std::vector<std::string>{"free_child", "charge", "tank"}));
  EXPECT_EQ(tree->TechTreeNodeList.at(3)->UnlockCost, 50);

  const auto chapter = tables->TbChapter().Get("2");
  ASSERT_EQ(chapter->Level.size(), 5u);
  const auto& rich = *chapter->Level.at(3);
  EXPECT_EQ(rich.LevelID, "rich");
  EXPECT_EQ(rich.MapGenerateMethod, map::EMapGenerateMethod::Default);
  EXPECT_EQ(rich.ElementsNum, (std::vector<std::vector<std::int32_t>>{{3, 15}, {2, 7}, {1, 3}}));
  EXPECT_EQ(chapter->Level.at(0)->TutorialPluginsData, (std::vector<std::string>{"0", "3", "Plugin_NeutronEmitter"}));

  // Arg1 is text even where it holds a number, so the comparison is with "2" and not 2.
  EXPECT_EQ(tables->TbPlugin().Get("Plugin_15")->Arg1, "2");
  EXPECT_TRUE(tables->TbPlugin().Get("Plugin_1")->IsActiveOnce);
  EXPECT_EQ(tables->TbBoost().Get("Boost_EnergyCapacity_2")->Arg1, "90000");
}

TEST(Tables, AsksForEachTableOnceInTheFixedOrder) {
  MemorySource memory;
  // The returned set is dropped; what counts is the list of names that the source noted while it
  // was being asked.
  loadTables(memory.source());
  EXPECT_EQ(memory.requests,
            (std::vector<std::string>{"sample_tbitem", "tech_tbboost", "tech_tbtechtree", "loc_tblocalization",
                                      "tech_tbspaceship", "map_tbchapter", "plugin_tbplugin"}));
}

TEST(Tables, StopsAskingAfterTheFirstFaultyTable) {
  MemorySource memory;
  // TechTreeID must be text, so the number 1 is a fault in the third table. The remaining four are
  // then never requested, unlike in checkTables, which carries on past a faulty table.
  memory.texts["tech_tbtechtree"] = "[{\"TechTreeID\": 1}]";
  EXPECT_THROW(loadTables(memory.source()), TableFormatError);
  EXPECT_EQ(memory.requests, (std::vector<std::string>{"sample_tbitem", "tech_tbboost", "tech_tbtechtree"}));
}

TEST(Tables, DataListKeepsDocumentOrder) {
  MemorySource memory;
  // The IDs are out of alphabetical order on purpose: a list sorted by key would give a, b, c.
  // prepend keeps the shared plugins after them because the load fails without records such as
  // Plugin_NeutronEmitter.
  memory.prepend("plugin_tbplugin",
                 Json::array({testing::plugin("Plugin_b"), testing::plugin("Plugin_a"), testing::plugin("Plugin_c")}));
  const auto tables = loadTables(memory.source());
  std::vector<std::string> ids;
  for (const auto& p : tables->TbPlugin().DataList()) ids.push_back(p->ID);
  ids.resize(3);  // the shared plugins follow
  EXPECT_EQ(ids, (std::vector<std::string>{"Plugin_b", "Plugin_a", "Plugin_c"}));
}

TEST(Tables, RootShapesGiveRecordsOrNone) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> ids;
  };
  // The texts table may be empty; a scalar root is one (TableChecks refuses it for the tables
  // whose records the rules need, and check-config warns of it here).
  const auto text = [](const char* key) { return Json{{"Key", key}, {"CN", "c"}, {"EN", "e"}, {"JA", "j"}}; };
  // In the object case the members "z" and "a" merely hold the records. Their names are not used
  // as keys, and T_z stays ahead of T_a as written.
  const std::vector<Case> cases = {
      {"empty array", "[]", {}},
      {"object: member values in document order",
       Json::object({{"z", text("T_z")}, {"a", text("T_a")}}).dump(),
       {"T_z", "T_a"}},
      {"a scalar root holds no records", "5", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource memory;
    memory.texts["loc_tblocalization"] = c.text;
    const auto tables = loadTables(memory.source());
    std::vector<std::string> ids;
    for (const auto& t : tables->TbLocalization().DataList()) ids.push_back(t->Key);
    EXPECT_EQ(ids, c.ids);
  }
}

TEST(Tables, GetNamesTableAndKeyWhileGetOrDefaultGivesNull) {
  const auto tables = loadTablesFromFolder(testing::traceTablesDir());
  EXPECT_EQ(tables->TbPlugin().GetOrDefault("Plugin_99"), nullptr);
  // The item table is keyed by integer and is empty here, so this also covers a lookup in a table
  // without records.
  EXPECT_EQ(tables->TbItem().GetOrDefault(7), nullptr);
  try {
    tables->TbTechTree().Get("7");
    FAIL() << "expected KeyError";
  } catch (const KeyError& e) {
    // The error carries the accessor's name, TbTechTree, and not the file name tech_tbtechtree
    // that TableFormatError uses.
    EXPECT_EQ(e.table(), "TbTechTree");
    EXPECT_EQ(e.key(), "7");
    EXPECT_STREQ(e.what(), "TbTechTree has no record with key \"7\"");
  }
  EXPECT_THROW(tables->TbItem().Get(7), KeyError);
}

TEST(Tables, IndexerIsTheFailingLookup) {
  const auto tables = loadTablesFromFolder(testing::traceTablesDir());
  // Compares pointers, so both lookups must return the very same record and not two equal ones.
  EXPECT_EQ(tables->TbPlugin()["Plugin_13"], tables->TbPlugin().Get("Plugin_13"));
  EXPECT_NE(tables->TbChapter()["2"], nullptr);
  try {
    tables->TbBoost()["Boost_99"];
    FAIL() << "expected KeyError";
  } catch (const KeyError& e) {
    EXPECT_EQ(e.table(), "TbBoost");
    EXPECT_EQ(e.key(), "Boost_99");
  }
  EXPECT_THROW(tables->TbItem()[7], KeyError);
}

TEST(Tables, RecordsOutliveTheSetThatLoadedThem) {
  auto tables = loadTablesFromFolder(testing::traceTablesDir());
  const auto plugin = tables->TbPlugin().Get("Plugin_15");
  const auto level = tables->TbChapter().Get("2")->Level.at(0);
  // A weak pointer watches the first set without keeping it alive, so expired() below can show
  // that nothing else holds it.
  std::weak_ptr<const Tables> oldSet = tables;

  tables = loadTablesFromFolder(testing::traceTablesDir());  // a restart replaces the set
  // The set is gone although plugin and level are still held: a record shares ownership of itself,
  // not of its set. The level even outlasts the chapter pointer it was reached through, which was
  // a temporary.
  EXPECT_TRUE(oldSet.expired());
  EXPECT_EQ(plugin->ID, "Plugin_15");
  EXPECT_EQ(plugin->Arg1, "2");
  EXPECT_EQ(level->LevelID, "cross");
  EXPECT_NE(tables->TbPlugin().Get("Plugin_15"), plugin);  // the new set has its own records
}

TEST(Tables, FailedReloadLeavesThePreviousSetInForce) {
  MemorySource memory;
  std::shared_ptr<const Tables> current = loadTables(memory.source());
  const auto before = current;

  // The record lacks every member but ID. The plugin table is the last one read, so the failure
  // comes after six tables have loaded, the latest point at which a partly built set could have
  // leaked out.
  memory.texts["plugin_tbplugin"] = "[{\"ID\": \"Plugin_1\"}]";
  // The way the game replaces its set: the assignment happens only when the load returns.
  EXPECT_THROW(current = loadTables(memory.source()), TableFormatError);
  // Compares pointers: current must still be the same set, not a fresh one with equal contents.
  EXPECT_EQ(current, before);
  EXPECT_EQ(current->TbPlugin().DataList().size(), 17u);
  EXPECT_EQ(current->TbPlugin().Get("Plugin_EnergyRecycle")->Arg1, "3");
}

}  // namespace
}  // namespace ember::cfg
