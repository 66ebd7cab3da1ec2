// The checks across tables: every reference the rules follow, the records they ask for by name,
// the numbers play parses from text and the tree's shape. An error fails loadTables and the
// collecting check alike, naming file, record and field; a warning fails neither.

#include "tests/game/config/TableTestSupport.h"

#include "game/config/TableChecks.h"
#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <pthread.h>
#include <string>
#include <vector>

namespace ember::cfg {
namespace {

using testing::MemorySource;

using Edit = std::function<void(Json&)>;

// The shared tables with one table's parsed root changed.
MemorySource edited(const char* table, const Edit& edit) {
  MemorySource memory;
  // The edit gets the parsed root by reference, so a case may change one member or replace the
  // whole root, as with 42 or null. MemorySource reloads the shared tables in its constructor, so
  // no edit carries over into the next case. at() throws on a misspelt table name instead of
  // adding an empty text.
  Json root = Json::parse(memory.texts.at(table));
  edit(root);
  memory.texts[table] = root.dump();
  return memory;
}

// One case of the two table-driven tests below. record and field are compared exactly, while
// expected needs to be just a substring. A case with record, field and expected all empty has a
// special meaning in the warning test: it matches by the start of the field name.
struct Finding {
  const char* name;
  const char* table;
  Edit edit;
  std::string record;
  std::string field;
  std::string expected;        // a part of expected() or found()
  // Read by the warning test alone; expectFinding compares with table, so an error case has to be
  // found in the table it edits.
  const char* file = nullptr;  // when the finding is in another table than the edited one
};

// Joins expected() and found() before searching, so a case can quote the part that tells its fault
// best: "no levels" describes what was found, "a level of Deep 1" what was wanted.
void expectFinding(const TableFormatError& e, const Finding& c) {
  EXPECT_EQ(e.file(), std::string(c.table) + ".json");
  EXPECT_EQ(e.record(), c.record);
  EXPECT_EQ(e.field(), c.field);
  EXPECT_NE((e.expected() + " / " + e.found()).find(c.expected), std::string::npos) << e.what();
}

// Returns a reference into the document, so assigning through it changes the table. The shared
// chapter's levels are, by index, 0 "cross", 1 "sparse", 2 "patch", 3 "rich" and 4 "thin"; the
// field paths expected below depend on that order.
Json& levelOf(Json& chapters, std::size_t i) { return chapters[0]["Level"][i]; }
// Same for the single shared tree: node 0 is "free_child", 1 is "free" and 4 is "both".
Json& nodeOf(Json& trees, std::size_t i) { return trees[0]["TechTreeNodeList"][i]; }

// Each case breaks one rule and must give the same finding twice: as the exception from loadTables
// and as the sole entry in the errors of checkTables.
TEST(TableChecks, EachBrokenReferenceFailsTheLoadAndTheCheck) {
  const std::string ship = "#0 (ID \"Ship_Example\")";
  const std::string chapter = "#0 (ChapterID \"2\")";
  // Where a required record is absent there is no record to point at, so record is empty and field
  // names the key member that was searched. A wrong root has neither, so both are empty.
  const std::vector<Finding> cases = {
      {"no start ship", "tech_tbspaceship", [](Json& r) { r[0]["ID"] = "Ship_Other"; }, "", "ID", "\"Ship_Example\""},
      {"no start ship in an empty object", "tech_tbspaceship", [](Json& r) { r = Json::object(); }, "", "ID",
       "\"Ship_Example\""},
      {"no chapter 2", "map_tbchapter", [](Json& r) { r[0]["ChapterID"] = "3"; }, "", "ChapterID", "\"2\""},
      {"no fallback plugin", "plugin_tbplugin",
       [](Json& r) {
         // Searches by ID, so the case does not depend on the plugin's position in the table.
         // Renaming keeps a valid record there, which leaves the missing ID as the single fault.
         for (auto& p : r)
           if (p["ID"] == "Plugin_NeutronEmitter") p["ID"] = "Plugin_Gone";
       },
       "", "ID", "\"Plugin_NeutronEmitter\""},
      {"no fallback boost", "tech_tbboost", [](Json& r) { r.erase(0); }, "", "ID", "\"Boost_1\""},
      {"a boost size that is no number", "tech_tbboost", [](Json& r) { r[1]["Arg1"] = "one"; },
       "#1 (ID \"Boost_ChargeLimit_1\")", "Arg1", "an integer as decimal text"},
      {"the fallback boost's size not a number", "tech_tbboost", [](Json& r) { r[0]["Arg1"] = "1.5"; },
       "#0 (ID \"Boost_1\")", "Arg1", "an integer as decimal text"},
      {"a ship naming an unknown tree", "tech_tbspaceship", [](Json& r) { r[0]["BindTechTreeID"] = "9"; }, ship,
       "BindTechTreeID", "tech_tbtechtree.json"},
      {"a chapter without levels", "map_tbchapter", [](Json& r) { r[0]["Level"] = Json::array(); }, chapter, "Level",
       "no levels"},
      {"a chapter with no level of depth 1", "map_tbchapter",
       [](Json& r) {
         // Every level has to move to 2, as one level left at Deep 1 would satisfy the rule.
         for (auto& l : r[0]["Level"]) l["Deep"] = 2;
       },
       chapter, "Level", "a level of Deep 1"},
      {"a number for a table of records", "plugin_tbplugin", [](Json& r) { r = 42; }, "", "", "an array of records"},
      {"null for a table of records", "tech_tbtechtree", [](Json& r) { r = nullptr; }, "", "", "an array of records"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource memory = edited(c.table, c.edit);
    // Written as try and catch because the exception's parts are compared afterwards. ADD_FAILURE,
    // unlike FAIL, does not leave the test, so the collecting check below still runs for this
    // case.
    try {
      loadTables(memory.source());
      ADD_FAILURE() << "loaded";
    } catch (const TableFormatError& e) {
      expectFinding(e, c);
    }
    const TableCheck check = checkTables(memory.source());
    // Exactly one error: a broken reference must not bring follow-on errors with it. ASSERT stops
    // the test before front() would be called on an empty list.
    ASSERT_EQ(check.errors.size(), 1u) << (check.errors.empty() ? "" : check.errors.back().what());
    expectFinding(check.errors.front(), c);
  }
}

TEST(TableChecks, WhatPlayAcceptsIsAWarning) {
  const std::string ship = "#0 (ID \"Ship_Example\")";
  const std::string tree = "#0 (TechTreeID \"1\")";
  const std::string chapter = "#0 (ChapterID \"2\")";
  // Paths must match to the letter, and they come in two forms. The fraction cases and the
  // repeated node id use bare indexes, as in "Level[1].Cost", while the other findings inside a
  // level or node add its id, as in "Level[1] (LevelID \"sparse\").RewardType".
  const std::vector<Finding> cases = {
      {"an integer with a fraction (read as 1)", "map_tbchapter", [](Json& r) { levelOf(r, 1)["Cost"] = 1.7; }, chapter,
       "Level[1].Cost", "the number 1.7"},
      {"a count with a fraction", "map_tbchapter", [](Json& r) { levelOf(r, 0)["TutorialElementsData"][1][2] = 2.5; },
       chapter, "Level[0].TutorialElementsData[1][2]", "a whole number"},
      {"a node cost with a fraction", "tech_tbtechtree",
       [](Json& r) { r[0]["TechTreeNodeList"][2]["UnlockCost"] = 150.7; }, "#0 (TechTreeID \"1\")",
       "TechTreeNodeList[2].UnlockCost", "the number 150.7"},
      {"a reward type no member has", "map_tbchapter", [](Json& r) { levelOf(r, 1)["RewardType"] = 7; }, chapter,
       "Level[1] (LevelID \"sparse\").RewardType", "the number 7"},
      {"a reward play does not grant", "map_tbchapter", [](Json& r) { levelOf(r, 1)["RewardType"] = 2; }, chapter,
       "Level[1] (LevelID \"sparse\").RewardType", "(Event)"},
      {"a rarity no member has", "plugin_tbplugin", [](Json& r) { r[0]["Rarelity"] = 7; }, "#0 (ID \"Plugin_1\")",
       "Rarelity", "the number 7"},
      {"a starting plugin without its record", "plugin_tbplugin",
       [](Json& r) {
         // The shared ship lists Plugin_Plug twice, so this one rename touches InitPlguinsID[0]
         // and InitPlguinsID[1]. The three empty strings below select the match by field prefix,
         // which accepts either.
         for (auto& p : r)
           if (p["ID"] == "Plugin_Plug") p["ID"] = "Plugin_Plug_Renamed";
       },
       "", "", ""},
      {"a granted boost without its record", "tech_tbboost", [](Json& r) { r.erase(7); }, "#0 (TechTreeID \"1\")",
       "TechTreeNodeList[0] (NodeID \"free_child\").BindBoostID", "Boost_1's", "tech_tbtechtree"},
      {"an unknown starting plugin", "tech_tbspaceship", [](Json& r) { r[0]["InitPlguinsID"][1] = "Plugin_99"; }, ship,
       "InitPlguinsID[1]", "makes no plugin for it"},
      {"a node granting an unknown boost", "tech_tbtechtree", [](Json& r) { nodeOf(r, 0)["BindBoostID"] = "Boost_9"; },
       tree, "TechTreeNodeList[0] (NodeID \"free_child\").BindBoostID", "play grants none"},
      {"an unknown child", "tech_tbtechtree", [](Json& r) { nodeOf(r, 1)["ChildNodes"][0] = "nope"; }, tree,
       "TechTreeNodeList[1] (NodeID \"free\").ChildNodes[0]", "logs it and skips it"},
      {"a node id twice", "tech_tbtechtree", [](Json& r) { r[0]["TechTreeNodeList"].push_back(nodeOf(r, 2)); }, tree,
       "TechTreeNodeList[5].NodeID", "TechTreeNodeList[2] has it"},
      {"a cycle", "tech_tbtechtree", [](Json& r) { nodeOf(r, 4)["ChildNodes"] = Json::array({"free"}); }, tree,
       "TechTreeNodeList[4] (NodeID \"both\").ChildNodes", "\"free\" -> \"charge\" -> \"both\" -> \"free\""},
      {"an unknown taught plugin", "map_tbchapter", [](Json& r) { levelOf(r, 0)["TutorialPluginsData"][2] = "P"; },
       chapter, "Level[0] (LevelID \"cross\").TutorialPluginsData[2]", "a plugin kind"},
      {"a teaching row of two entries", "map_tbchapter",
       [](Json& r) {
         levelOf(r, 0)["TutorialPluginsData"] = Json::array({"3", "6"});
       },
       chapter, "Level[0] (LevelID \"cross\").TutorialPluginsData", "2 entries"},
      {"a teaching row of one entry", "map_tbchapter",
       [](Json& r) { levelOf(r, 0)["TutorialPluginsData"] = Json::array({"3"}); }, chapter,
       "Level[0] (LevelID \"cross\").TutorialPluginsData", "nothing is placed"},
      {"an unknown reward plugin", "map_tbchapter",
       [](Json& r) {
         // Sets the type along with the ID because the finding wanted here is on RewardID; types 2
         // and 7 already warn about RewardType itself in the cases above.
         levelOf(r, 1)["RewardType"] = 1;
         levelOf(r, 1)["RewardID"] = "Plugin_99";
       },
       chapter, "Level[1] (LevelID \"sparse\").RewardID", "a plugin kind"},
      {"texts as a number", "loc_tblocalization", [](Json& r) { r = 5; }, "", "", "an array of records"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource memory = edited(c.table, c.edit);
    EXPECT_NO_THROW(loadTables(memory.source()));
    const TableCheck check = checkTables(memory.source());
    // The streamed text is evaluated only when the expectation fails, which means errors has an
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(check.errors.empty()) << check.errors.front().what();
    // The shared tables' own two warnings (a short tutorial, an over-full level) come with them.
    ASSERT_GE(check.warnings.size(), 3u);
    // The case's warning is searched for among the others, since its position depends on the table
    // it belongs to. The loop does not stop at the first match, so the text of every warning at
    // that place is compared.
    bool found = false;
    for (const auto& w : check.warnings) {
      if (c.record.empty() && c.field.empty() && c.expected.empty()) {
        found = found || w.field().starts_with("InitPlguinsID[");  // both starting plugins
        continue;
      }
      // For the granted boost, the edit removes a record from tech_tbboost but the warning sits at
      // the node that refers to it, so c.file makes this compare with tech_tbtechtree.json.
      if (w.file() == std::string(c.file ? c.file : c.table) + ".json" && w.record() == c.record &&
          w.field() == c.field) {
        // Set before the text is compared: a warning in the right place with the wrong wording
        // fails on the wording alone and does not set off the listing below.
        found = true;
        EXPECT_NE((w.expected() + " / " + w.found()).find(c.expected), std::string::npos) << w.what();
      }
    }
    EXPECT_TRUE(found);
    // With no match, lists the warnings that did come, each as its own failure, to show where the
    // finding went.
    if (!found)
      for (const auto& w : check.warnings) ADD_FAILURE() << w.what();
  }
}

TEST(TableChecks, SharedTablesWarnOfTheShortTutorialAndTheOverFullLevel) {
  MemorySource memory;
  const TableCheck check = checkTables(memory.source());
  EXPECT_TRUE(check.errors.empty());
  std::vector<std::string> where;
  for (const auto& w : check.warnings) where.push_back(w.field());
  // Compares the whole list, so a third warning from the shared tables fails here. The minimum of
  // 3 in the test above is these two plus one for the case, so both have to change together if the
  // shared tables do.
  EXPECT_EQ(where, (std::vector<std::string>{"Level[2] (LevelID \"patch\").TutorialElementsData",
                                             "Level[4] (LevelID \"thin\").ElementsNum"}));
}

// Runs work on a thread with a stack of the given size: a walk that recurses once per node would
// overflow it long before the end of a long chain.
void onSmallStack(std::size_t bytes, const std::function<void()>& work) {
  // Uses pthreads directly because std::thread has no way to choose a stack size. The ASSERT lines
  // return from this helper only; the calling test goes on.
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
  pthread_t thread;
  // A lambda without captures converts to the plain function pointer that pthread_create takes, so
  // work travels through the void* argument. An exception leaving work would end the process, as
  // nothing on this thread catches it.
  auto run = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&work)), 0);
  // Joining before the return keeps work, and whatever it captured by reference, alive for as long
  // as the thread uses it.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

TEST(TableChecks, AChainOfAHundredThousandNodesIsWalkedOnASmallStack) {
  constexpr int kNodes = 100000;
  // n0 -> n1 -> ... -> n99999, and with closed set back to n0; written as text (12 MB).
  const auto chain = [](bool closed) {
    std::string nodes;
    for (int i = 0; i < kNodes; ++i) {
      // Node 0 gets "n1" as its child and so on. The last node, 99999, gets an empty list in the
      // open chain and "n0" in the closed one.
      const std::string child = i + 1 < kNodes ? "\"n" + std::to_string(i + 1) + "\"" : closed ? "\"n0\"" : "";
      nodes += (i ? "," : "") + std::string(R"({"NodeID":"n)") + std::to_string(i) + R"(","IndexX":)" +
               std::to_string(i) + R"(,"IndexY":0,"ChildNodes":[)" + child + R"(],"UnlockCost":)" +
               (i == 0 ? "0" : "5") + R"(,"BindBoostID":"Boost_ChargeLimit_1"})";
    }
    MemorySource memory;
    // Keeps TechTreeID "1", which the shared ship binds to; another ID would fail the load for the
    // unknown tree before proving anything about the walk.
    memory.texts["tech_tbtechtree"] = R"([{"TechTreeID":"1","TechTreeNodeList":[)" + nodes + "]}]";
    return memory;
  };
  // A megabyte of stack: the sanitizer builds' frames are several times the release build's.
  constexpr std::size_t kStack = std::size_t{1} << 20;
  // 1,048,576 bytes for 100,000 nodes leaves about 10 bytes a node, far less than a call frame, so
  // one recursive call per node cannot fit.
  onSmallStack(kStack, [&] {
    MemorySource open = chain(false);
    EXPECT_NO_THROW(loadTables(open.source())) << "the game's load";

    MemorySource closed = chain(true);
    const TableCheck cycle = checkTables(closed.source());  // check-config's
    EXPECT_TRUE(cycle.errors.empty());
    const auto found = std::find_if(cycle.warnings.begin(), cycle.warnings.end(),
                                    [](const TableFormatError& w) { return w.found().starts_with("the cycle "); });
    ASSERT_NE(found, cycle.warnings.end());
    // The warning belongs to the node whose child closes the cycle: n99999 points back to n0, just
    // as "both" points back to "free" in the small case above.
    EXPECT_EQ(found->field(), "TechTreeNodeList[99999] (NodeID \"n99999\").ChildNodes");
    EXPECT_LT(found->found().size(), 200u) << "a long cycle is shown by its ends";
    EXPECT_NE(found->found().find("100000 nodes"), std::string::npos) << found->found();
  });
}

TEST(TableChecks, AFaultyTableLeavesItsReferenceChecksOut) {
  // The ship's record is faulty: no second error says the start ship is missing.
  MemorySource memory = edited("tech_tbspaceship", [](Json& r) { r[0]["InitEnergy"] = "100"; });
  const TableCheck check = checkTables(memory.source());
  ASSERT_EQ(check.errors.size(), 1u);
  EXPECT_EQ(check.errors.front().field(), "InitEnergy");
}

}  // namespace
}  // namespace ember::cfg
