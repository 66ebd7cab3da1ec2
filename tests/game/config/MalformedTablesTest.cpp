// Faulty tables: every fault fails the whole set with a TableFormatError that names the file,
// the record and the field, including the faults that would otherwise surface only in play.

#include "tests/game/config/TableTestSupport.h"

#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ember::cfg {
namespace {

using testing::chapter;
using testing::item;
using testing::level;
using testing::MemorySource;
using testing::plugin;

// Starts from a set of good tables held in memory, spoils one table and checks which file, record
// and field loadTables blames. with and without take a record by value and return a changed copy,
// one turns it into the text of a table, and badCases lists the faults with the places they must
// be reported at. Each case loads from a new MemorySource, so a fault cannot carry over to the
// next. The last test goes the other way and loads odd data that must be accepted.
Json with(Json record, const std::string& key, Json value) {
  record[key] = std::move(value);
  return record;
}

// Erasing a key the record does not have does nothing, so a misspelt key silently gives back the
// good record.
Json without(Json record, const std::string& key) {
  record.erase(key);
  return record;
}

// A table is a JSON array even when it holds a single record, which is why faults in such a text
// are reported for record #0.
std::string one(const Json& record) { return Json::array({record}).dump(); }

// One fault and the place it must be reported at. record and field are compared whole, while
// expected need only occur somewhere in the error's own text, so that wording can grow without
// breaking the case.
struct BadCase {
  const char* name;
  const char* table;     // bare name
  std::string text;      // replaces that table
  const char* record;    // expected TableFormatError::record()
  const char* field;     // expected TableFormatError::field()
  const char* expected;  // a part of TableFormatError::expected()
};

// Record labels count from 0 and add the key once it can be read: a plugin whose ID is the number
// 1 is just #0, not #0 (ID ...). Field paths go down through lists in the same way, so a bad
// second row of ElementsNum in level a is Level[0] (LevelID "a").ElementsNum[1].
std::vector<BadCase> badCases() {
  // The 0 is the level's MapGenerateMethod, Tutorial; without it level makes a Default one. The
  // column and row faults below need a Tutorial level, because a Default level's
  // TutorialPluginsData is not checked for them.
  const Json tutorial = level("t", 0);
  return {
      // Reading rules: every field present and of its JSON kind.
      {"missing field", "plugin_tbplugin", one(without(plugin("Plugin_1"), "ReactiveValue")), "#0 (ID \"Plugin_1\")",
       "ReactiveValue", "a number"},
      {"null field", "plugin_tbplugin", one(with(plugin("Plugin_1"), "Arg2", nullptr)), "#0 (ID \"Plugin_1\")", "Arg2",
       "a string"},
      {"number in quotes", "plugin_tbplugin", one(with(plugin("Plugin_1"), "RecycleValue", "5")),
       "#0 (ID \"Plugin_1\")", "RecycleValue", "a number"},
      {"1 for true", "plugin_tbplugin", one(with(plugin("Plugin_1"), "IsActiveOnce", 1)), "#0 (ID \"Plugin_1\")",
       "IsActiveOnce", "a boolean"},
      {"enumeration as its name", "plugin_tbplugin", one(with(plugin("Plugin_1"), "Rarelity", "Rare")),
       "#0 (ID \"Plugin_1\")", "Rarelity", "a number"},
      {"key of the wrong kind", "plugin_tbplugin", one(with(plugin("Plugin_1"), "ID", 1)), "#0", "ID", "a string"},
      {"integer out of range", "plugin_tbplugin", one(with(plugin("Plugin_1"), "ReactiveValue", 3e9)),
       "#0 (ID \"Plugin_1\")", "ReactiveValue", "32-bit integer range"},
      {"record not an object", "tech_tbboost", "[{\"ID\":\"Boost_1\",\"Arg1\":\"1\",\"Arg2\":\"\",\"Arg3\":\"\"}, 7]",
       "#1", "", "an object"},
      {"duplicate key", "plugin_tbplugin",
       Json::array({plugin("Plugin_1"), plugin("Plugin_2"), plugin("Plugin_1")}).dump(), "#2 (ID \"Plugin_1\")", "ID",
       "#0 has it"},
      {"duplicate chapter", "map_tbchapter",
       Json::array({chapter("2", Json::array()), chapter("2", Json::array())}).dump(), "#1 (ChapterID \"2\")",
       "ChapterID", "#0 has it"},
      {"text list holding a number", "tech_tbspaceship",
       "[{\"ID\":\"S\",\"InitEnergy\":1,\"InitMaxEnergy\":1,\"InitScanNum\":1,\"InitChargeLimit\":1,"
       "\"BindTechTreeID\":\"1\",\"InitPlguinsID\":[\"Plugin_1\",13]}]",
       "#0 (ID \"S\")", "InitPlguinsID[1]", "a string"},
      {"level list holding a number", "map_tbchapter", one(chapter("2", Json::array({5}))), "#0 (ChapterID \"2\")",
       "Level[0]", "an object"},
      {"nested field", "tech_tbtechtree",
       "[{\"TechTreeID\":\"1\",\"TechTreeNodeList\":[{\"NodeID\":\"a\",\"IndexX\":0,\"IndexY\":\"0\"}]}]",
       "#0 (TechTreeID \"1\")", "TechTreeNodeList[0] (NodeID \"a\").IndexY", "a number"},
      {"inner array not an array", "map_tbchapter",
       one(chapter("2", Json::array({with(level("a"), "ElementsNum", Json::array({3, 15}))}))), "#0 (ChapterID \"2\")",
       "Level[0] (LevelID \"a\").ElementsNum[0]", "an array of numbers"},
      {"item boolean as 0", "sample_tbitem", one(with(item(1), "batch_useable", 0)), "#0 (id \"1\")", "batch_useable",
       "a boolean"},
      {"item expiry as text", "sample_tbitem", one(with(item(1), "expire_time", "soon")), "#0 (id \"1\")",
       "expire_time", "a number, null or no member"},
      {"exchange not an object", "sample_tbitem", one(with(item(1), "exchange_list", Json::array({3}))),
       "#0 (id \"1\")", "exchange_list[0]", "an object"},
      {"exchange without id", "sample_tbitem", one(with(item(1), "exchange_column", Json::object())), "#0 (id \"1\")",
       "exchange_column.id", "a number"},
      {"duplicate item", "sample_tbitem", Json::array({item(4), item(4)}).dump(), "#1 (id \"4\")", "id", "#0 has it"},
      {"not JSON", "tech_tbboost", "[{\"ID\": }", "", "", "valid JSON text"},
      {"number too large to hold", "tech_tbboost", "[{\"ID\": 2e999999999}]", "", "", "valid JSON text"},

      // Faults that play would meet later, refused at load.
      {"duplicate level id in a chapter", "map_tbchapter",
       one(chapter("2", Json::array({level("a"), level("b"), level("a")}))), "#0 (ChapterID \"2\")", "Level[2].LevelID",
       "Level[0] has it"},
      {"ElementsNum row of one entry", "map_tbchapter",
       one(chapter(
           "2", Json::array({with(level("a"), "ElementsNum", Json::array({Json::array({3, 15}), Json::array({3})}))}))),
       "#0 (ChapterID \"2\")", "Level[0] (LevelID \"a\").ElementsNum[1]", "a row of two numbers"},
      {"ElementsNum row empty", "map_tbchapter",
       one(chapter("2", Json::array({with(level("a"), "ElementsNum", Json::array({Json::array()}))}))),
       "#0 (ChapterID \"2\")", "Level[0] (LevelID \"a\").ElementsNum[0]", "a row of two numbers"},
      {"tutorial column not a number", "map_tbchapter",
       one(chapter("2", Json::array({with(tutorial, "TutorialPluginsData", Json::array({"x", "0", "Plugin_1"}))}))),
       "#0 (ChapterID \"2\")", "Level[0] (LevelID \"t\").TutorialPluginsData[0]", "a column as decimal text"},
      {"tutorial row not an integer", "map_tbchapter",
       one(chapter("2", Json::array({with(tutorial, "TutorialPluginsData", Json::array({"1", "1.5", "Plugin_1"}))}))),
       "#0 (ChapterID \"2\")", "Level[0] (LevelID \"t\").TutorialPluginsData[1]", "a row as decimal text"},
      {"map generation method 2", "map_tbchapter",
       one(chapter("2", Json::array({with(level("a"), "MapGenerateMethod", 2)}))), "#0 (ChapterID \"2\")",
       "Level[0] (LevelID \"a\").MapGenerateMethod", "0 (Tutorial) or 1 (Default)"},
      {"Plugin_15 without a number in Arg1", "plugin_tbplugin", one(plugin("Plugin_15")), "#0 (ID \"Plugin_15\")",
       "Arg1", "an integer as decimal text"},
      {"Plugin_EnergyRecycle with words in Arg1", "plugin_tbplugin",
       one(with(plugin("Plugin_EnergyRecycle"), "Arg1", "three")), "#0 (ID \"Plugin_EnergyRecycle\")", "Arg1",
       "an integer as decimal text"},
  };
}

TEST(MalformedTables, EachFaultFailsTheSetNamingFileRecordAndField) {
  MemorySource good;
  // Loaded ahead of the loop and held to the end, because the last two checks need a set that has
  // lived through the failed loads.
  const auto previous = loadTables(good.source());

  for (const auto& c : badCases()) {
    SCOPED_TRACE(c.name);
    MemorySource memory;
    // Replacing a whole table can also drop records that other tables refer to. The exact
    // comparisons of record and field below make sure that the case's own fault is the one
    // reported, not a lost reference.
    memory.texts[c.table] = c.text;
    try {
      loadTables(memory.source());
      // ADD_FAILURE notes the failure and goes on, so one fault wrongly accepted does not hide the
      // cases after it; FAIL would leave the test here.
      ADD_FAILURE() << "loaded";
      continue;
    } catch (const TableFormatError& e) {
      EXPECT_EQ(e.file(), std::string(c.table) + ".json");
      EXPECT_EQ(e.record(), c.record);
      EXPECT_EQ(e.field(), c.field);
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.expected();
      const std::string message = e.what();
      // The parts of the error were checked above through its accessors. These two checks make
      // sure that the message text names the place as well, for a reader who sees nothing but
      // what().
      EXPECT_NE(message.find(e.file()), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }

  // The set loaded before is untouched by the failed loads.
  EXPECT_EQ(previous->recordCount(), 30u);
  // Both numbers describe the texts a new MemorySource starts with, so a record added there, or a
  // level added to chapter 2, means changing them here.
  EXPECT_EQ(previous->TbChapter().Get("2")->Level.size(), 5u);
}

// Pins one message in full, where the list of faults looks for parts of it: file, record, field,
// what was expected, then what was found. The found part puts the 5 in quotes and calls it a
// string, which tells the reader that the digits were right and the JSON kind was wrong.
TEST(MalformedTables, MessageShowsWhatStoodThere) {
  MemorySource memory;
  memory.texts["plugin_tbplugin"] = one(with(plugin("Plugin_1"), "RecycleValue", "5"));
  try {
    loadTables(memory.source());
    FAIL() << "loaded";
  } catch (const TableFormatError& e) {
    EXPECT_STREQ(e.what(),
                 "plugin_tbplugin.json: record #0 (ID \"Plugin_1\"), field RecycleValue: expected a number, "
                 "found the string \"5\"");
  }
}

TEST(MalformedTables, MissingTableFailsTheSet) {
  MemorySource memory;
  // This table is the first one the loader asks for, so the list of requests can show that loading
  // stops there. Erasing a later table would leave the names before it in the list as well.
  memory.texts.erase("sample_tbitem");
  try {
    loadTables(memory.source());
    FAIL() << "loaded";
  } catch (const TableFormatError& e) {
    EXPECT_EQ(e.file(), "sample_tbitem.json");
  }
  EXPECT_EQ(memory.requests, (std::vector<std::string>{"sample_tbitem"}));  // nothing after it is asked for
}

// What the load-time checks must still let through: data that play reads without fault.
TEST(MalformedTables, PlayableOddities) {
  const Json tutorial = level("t", 0);
  struct GoodCase {
    const char* name;
    const char* table;
    std::string text;
  };
  // Several rows are the accepted side of a fault in badCases. A one-entry ElementsNum row is
  // refused on a Default level but passes on a Tutorial one, and three entries pass where one or
  // none is refused. Level ids must differ within a chapter, not between chapters. Arg1 must be a
  // number for Plugin_15 and Plugin_EnergyRecycle but may be abc for Plugin_1.
  const std::vector<GoodCase> cases = {
      {"extra members", "plugin_tbplugin", one(with(plugin("Plugin_1"), "Comment", "x"))},
      {"tutorial level with a short ElementsNum row (unread)", "map_tbchapter",
       one(chapter("2", Json::array({with(tutorial, "ElementsNum", Json::array({Json::array({3})}))})))},
      {"default level with a one-value tutorial plugin (unread)", "map_tbchapter",
       one(chapter("2", Json::array({with(level("a"), "TutorialPluginsData", Json::array({"3"}))})))},
      {"tutorial plugin with a fourth value (ignored)", "map_tbchapter",
       one(chapter("2",
                   Json::array({with(tutorial, "TutorialPluginsData", Json::array({"3", "-6", "Plugin_1", "x"}))})))},
      {"ElementsNum row of three entries", "map_tbchapter",
       one(chapter("2", Json::array({with(level("a"), "ElementsNum", Json::array({Json::array({1, 2, 3})}))})))},
      {"one level id in two chapters", "map_tbchapter",
       Json::array({chapter("1", Json::array({level("a")})), chapter("2", Json::array({level("a")}))}).dump()},
      {"Arg1 text on a plugin that does not read it", "plugin_tbplugin", one(with(plugin("Plugin_1"), "Arg1", "abc"))},
      {"Plugin_15 with a signed Arg1", "plugin_tbplugin", one(with(plugin("Plugin_15"), "Arg1", "-2"))},
      {"enumeration value no member has", "plugin_tbplugin", one(with(plugin("Plugin_1"), "Rarelity", 7))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource memory;
    // With the plugin table cut down to one record, the set would be refused for the references it
    // lost and the oddity itself would go untested. The chapter cases can replace their table
    // outright.
    if (std::string(c.table) == "plugin_tbplugin") {
      memory.prepend(c.table, Json::parse(c.text));  // the records the other tables name stay
    } else {
      memory.texts[c.table] = c.text;
    }
    // Fails on an exception of whatever type, not just on TableFormatError. What the values were
    // read as is not looked at here.
    EXPECT_NO_THROW(loadTables(memory.source()));
  }
}

}  // namespace
}  // namespace ember::cfg
