// How single values read: number truncation and ranges, enumerations outside their members,
// the optional expiry, item references, vectors, decimal text, and the records' text form.

#include "tests/game/config/TableTestSupport.h"

#include "game/config/DecimalText.h"
#include "game/config/RecordReader.h"
#include "game/config/TableFormatError.h"
#include "game/config/TableReading.h"
#include "game/config/Tables.h"
#include "game/config/Vectors.h"
#include "game/config/sample/EQuality.h"
#include "game/config/test/AccessFlag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace ember::cfg {
namespace {

using testing::item;
using testing::MemorySource;
using testing::plugin;

// Tests reading at three depths: single numbers through a RecordReader over a small JSON object,
// one table or record through readMapTable or a factory, and complete sets through loadTables. The
// whole records are mostly compared by their ToString text, which shows many fields at once.
// Readers made by hand get a made-up file name and record label, since no file is involved.
// References between tables are checked when a complete set is loaded, so the tests that read less
// can use ids that exist nowhere.
TEST(RecordReading, IntegersTruncateTowardZero) {
  struct Case {
    Json value;
    std::int32_t expected;
  };
  // The fraction is dropped, not rounded, so -0.5 gives 0. The range applies to the truncated
  // number: -2147483648.9 lies below the 32-bit minimum but truncates onto it and is accepted. The
  // minimum is written as a difference because 2147483648 alone does not fit a 32-bit int.
  const std::vector<Case> cases = {
      {2.9, 2}, {-2.9, -2}, {150.7, 150}, {-0.5, 0}, {2147483647, 2147483647}, {-2147483648.9, -2147483647 - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    const Json object{{"n", c.value}};
    EXPECT_EQ(RecordReader(object, "f.json", "#0").int32("n"), c.expected);
  }
}

TEST(RecordReading, NumbersOutsideTheFieldRangeAreRefused) {
  // big is one above the 32-bit maximum and small one below the minimum. u64 is the largest
  // unsigned 64-bit number, which a careless conversion to a signed one would turn into -1.
  const Json object{{"big", 2147483648.0}, {"small", -2147483649LL}, {"huge", 1e300}, {"u64", 18446744073709551615ULL}};
  const RecordReader reader(object, "f.json", "#0");
  EXPECT_THROW(reader.int32("big"), TableFormatError);
  EXPECT_THROW(reader.int32("small"), TableFormatError);
  EXPECT_THROW(reader.int64("huge"), TableFormatError);
  EXPECT_THROW(reader.int64("u64"), TableFormatError);
  // 1e300 is far beyond the largest float, about 3.4e38, and must be refused rather than become
  // infinity.
  EXPECT_THROW(reader.float32("huge"), TableFormatError);
  // The same member that int32 refused reads well here, so the refusal depends on the width asked
  // for and not on the number.
  EXPECT_EQ(reader.int64("small"), -2147483649LL);
}

// A required read of a missing member throws and an optional one gives nullopt. The size is
// checked after both, because a lookup that added the member would leave two and make a later read
// find null where nothing was written.
TEST(RecordReading, LookupsNeverInsert) {
  const Json object{{"a", 1}};
  const RecordReader reader(object, "f.json", "#0");
  EXPECT_THROW(reader.text("b"), TableFormatError);
  EXPECT_EQ(reader.optionalInt64("b"), std::nullopt);
  EXPECT_EQ(object.size(), 1u);
}

TEST(RecordReading, ErrorShowsLongTextCutAtACharacterBoundary) {
  std::string longText;
  // This gives 90 bytes. A 14th character would end at byte 42, past the 40 allowed, so 13 are
  // shown. Unlike shownText, this form does not add the full length after the cut.
  for (int i = 0; i < 30; ++i) longText += "\u80fd";  // 3 bytes each in UTF-8
  const Json object{{"n", longText}};
  try {
    RecordReader(object, "f.json", "#0").int32("n");
    FAIL() << "read";
  } catch (const TableFormatError& e) {
    std::string shown;
    for (int i = 0; i < 13; ++i) shown += "\u80fd";  // 39 of the 40 bytes allowed
    EXPECT_EQ(e.found(), "the string \"" + shown + "...\"");
  }
}

// A number outside the enumeration is neither refused nor replaced, and the text form falls back
// on the number itself: Rarelity 7 is shown as 7, while ActiveMode 1 has a member and is shown as
// Passive.
TEST(RecordReading, EnumerationKeepsAValueNoMemberHas) {
  MemorySource memory;
  // The lambda is called on the spot and returns the changed record. Prepending it, rather than
  // replacing the table, keeps the plugins that other tables refer to.
  memory.prepend("plugin_tbplugin", Json::array({[] {
                   auto p = plugin("Plugin_1");
                   p["Rarelity"] = 7;
                   p["ActiveMode"] = 1;
                   return p;
                 }()}));
  const auto tables = loadTables(memory.source());
  const auto p = tables->TbPlugin().Get("Plugin_1");
  EXPECT_EQ(static_cast<std::int32_t>(p->Rarelity), 7);
  EXPECT_EQ(p->ToString(),
            "{ ID:Plugin_1,ReactiveValue:1,RecycleValue:1,Rarelity:7,ActiveMode:Passive,"
            "IsActiveOnce:False,Arg1:,Arg2:,Arg3:,}");
}

TEST(RecordReading, SampleQualityAndAccessFlagsShowTheirMembers) {
  EXPECT_EQ(enumText(sample::EQuality::PURPLE), "PURPLE");
  EXPECT_EQ(enumText(static_cast<sample::EQuality>(0)), "0") << "no member has 0";
  using test::AccessFlag;
  EXPECT_EQ(AccessFlag::WRITE | AccessFlag::READ, AccessFlag::READ_WRITE);
  // A combination is shown by name when a member has exactly that value, as READ_WRITE does. WRITE
  // with NEW has no such member and is shown as the number 9, not as a list of its flags.
  EXPECT_EQ(enumText(AccessFlag::WRITE | AccessFlag::READ), "READ_WRITE");
  EXPECT_EQ(enumText(AccessFlag::WRITE | AccessFlag::NEW), "9");
  // The two share no bit, so the result is the zero value.
  EXPECT_EQ(AccessFlag::READ_WRITE & AccessFlag::TRUNCATE, AccessFlag{});
}

TEST(RecordReading, TextForms) {
  // These records come from table files in a folder, not from texts built here, so editing one of
  // the three in that folder changes the text expected below.
  const auto tables = loadTablesFromFolder(testing::traceTablesDir());
  EXPECT_EQ(tables->TbBoost().Get("Boost_FissionEnergy_1")->ToString(),
            "{ ID:Boost_FissionEnergy_1,Arg1:2,Arg2:,Arg3:,}");
  EXPECT_EQ(tables->TbSpaceship().Get("Ship_Example")->ToString(),
            "{ ID:Ship_Example,InitEnergy:100,InitMaxEnergy:300,InitScanNum:1,InitChargeLimit:2,BindTechTreeID:1,"
            "InitPlguinsID:[Plugin_Plug,Plugin_Plug],}");
  // Each inner array is shown as int[] without its numbers. This text therefore proves that
  // ElementsNum has three rows but says nothing about what they hold.
  EXPECT_EQ(
      tables->TbChapter().Get("2")->Level.at(3)->ToString(),
      "{ LevelID:rich,Deep:1,ChildIndex:0,PlantID:rich,RewardType:Default,RewardID:,Cost:40,"
      "MapGenerateMethod:Default,ElementsNum:[int[],int[],int[]],TutorialElementsData:[],TutorialPluginsData:[],}");
}

// A field left out of a record's field list would still load (extra members are ignored) and
// hold its default; distinct values in every field show each one read and shown in its place.
TEST(RecordReading, TextFormsShowEveryFieldReadInOrder) {
  // Read table by table: the ids here point nowhere, which only the checks across tables refuse.
  const auto texts = readMapTable<loc::Localization>(
      "TbLocalization", Json::parse(R"([{"Key":"T_1","CN":"c","EN":"e","JA":"j"}])"), "loc_tblocalization.json");
  const auto trees = readMapTable<tech::TechTree>(
      "TbTechTree",
      Json::parse(R"([{"TechTreeID":"t","TechTreeNodeList":[{"NodeID":"n","IndexX":1,"IndexY":2,"ChildNodes":["m"],)"
                  R"("UnlockCost":3,"BindBoostID":"b"}]}])"),
      "tech_tbtechtree.json");
  // level fills in values that could pass for defaults or for each other, such as ChildIndex 0, or
  // a PlantID equal to the LevelID. The lines below replace them, so that a field left out or
  // swapped with its neighbour changes the text. Cost keeps the 5 that level gives it.
  Json tutorial = testing::level("l", 0);
  tutorial["Deep"] = 2;
  tutorial["ChildIndex"] = 3;
  tutorial["PlantID"] = "p";
  tutorial["RewardType"] = 1;
  tutorial["RewardID"] = "r";
  tutorial["TutorialElementsData"] = Json::array({Json::array({1})});
  tutorial["TutorialPluginsData"] = Json::array({"1", "0", "Plugin_13"});
  const auto chapters = readMapTable<map::Chapter>(
      "TbChapter", Json::array({testing::chapter("c", Json::array({tutorial}))}), "map_tbchapter.json");

  EXPECT_EQ(texts.Get("T_1")->ToString(), "{ Key:T_1,CN:c,EN:e,JA:j,}");
  EXPECT_EQ(trees.Get("t")->ToString(),
            "{ TechTreeID:t,TechTreeNodeList:[{ NodeID:n,IndexX:1,IndexY:2,ChildNodes:[m],UnlockCost:3,"
            "BindBoostID:b,}],}");
  EXPECT_EQ(chapters.Get("c")->ToString(),
            "{ ChapterID:c,Level:[{ LevelID:l,Deep:2,ChildIndex:3,PlantID:p,RewardType:Plugin,RewardID:r,Cost:5,"
            "MapGenerateMethod:Tutorial,ElementsNum:[int[]],TutorialElementsData:[int[]],"
            "TutorialPluginsData:[1,0,Plugin_13],}],}");
}

TEST(RecordReading, ItemExpiryIsOptional) {
  struct Case {
    const char* name;
    // The outer optional tells whether the member is written at all. Json(nullptr) is a value of
    // its own, so a plain Json could not tell an absent member from a null one, and both must be
    // tried.
    std::optional<Json> expiry;  // none: member absent
    std::optional<std::int64_t> expected;
  };
  const std::vector<Case> cases = {
      {"absent", std::nullopt, std::nullopt},
      {"null", Json(nullptr), std::nullopt},
      {"above 32 bits", Json(5000000000LL), 5000000000LL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json record = item(1);
    // The absent case relies on item leaving expire_time out. 5000000000 is more than 32 bits can
    // hold, so a field read at that width would refuse it.
    if (c.expiry) record["expire_time"] = *c.expiry;
    MemorySource memory;
    memory.texts["sample_tbitem"] = Json::array({record}).dump();
    const auto tables = loadTables(memory.source());
    EXPECT_EQ(tables->TbItem().Get(1)->ExpireTime, c.expected);
  }
}

// Item 1 refers to item 3, which stands after it in the table, so the reference cannot be filled
// in while item 1 is being read. It has to wait until the whole table is there.
TEST(RecordReading, ItemUpgradeResolvesAfterAllItemsAreRead) {
  Json first = item(1);
  first["upgrade_to_item_id"] = 3;  // a later item
  Json self = item(2);
  self["upgrade_to_item_id"] = 2;
  Json dangling = item(3);
  dangling["upgrade_to_item_id"] = 99;
  MemorySource memory;
  memory.texts["sample_tbitem"] = Json::array({first, self, dangling}).dump();
  const auto tables = loadTables(memory.source());

  // The reference is weak and must be locked before use. Comparing the pointers shows that it
  // leads to the very record the table holds, not to a copy; for item 2 that is the item itself.
  EXPECT_EQ(tables->TbItem().Get(1)->UpgradeToItemId_Ref.lock(), tables->TbItem().Get(3));
  EXPECT_EQ(tables->TbItem().Get(2)->UpgradeToItemId_Ref.lock(), tables->TbItem().Get(2));
  // An id that no item has does not fail the set: the reference just locks to null, so code that
  // follows it must check for that.
  EXPECT_EQ(tables->TbItem().Get(3)->UpgradeToItemId_Ref.lock(), nullptr);
  // The text gives the id of the upgrade and not the item behind it. Written out in full, an item
  // that refers to itself, like item 2, would never end.
  EXPECT_EQ(tables->TbItem().Get(1)->ToString(),
            "{ id:1,name:n,desc:d,price:1,upgradeToItemId:3,expireTime:,batchUseable:True,exchangeStream:{ id:1,},"
            "exchangeList:[{ id:2,}],exchangeColumn:{ id:3,},}");
}

TEST(RecordReading, Vectors) {
  const Json object{{"x", 1.5}, {"y", -2}, {"z", 0.1}, {"w", 3}};
  RecordReader reader(object, "f.json", "#0");
  const vector4 v(reader);
  // 0.1 has no exact binary form, so the double in the JSON must be narrowed to precisely the
  // float 0.1f. The text below must then show 0.1, not the longer digits that float has when
  // widened again.
  EXPECT_EQ(v.Z, 0.1f);
  EXPECT_EQ(v.ToString(), "{ x:1.5,y:-2,z:0.1,w:3,}");
  // The reader can be used again after vector4 has read from it, and vector2 passes over the z and
  // w it does not need.
  EXPECT_EQ(vector2(reader).ToString(), "{ x:1.5,y:-2,}");
  const Json missing{{"x", 1}};
  RecordReader partial(missing, "f.json", "#0");
  // The braces matter: vector3(partial) as a statement would declare a variable named partial
  // instead of building a vector from the reader.
  EXPECT_THROW(vector3{partial}, TableFormatError);
}

// Each record's and vector's factory reads one value from a JSON object by its constructor's rules.
TEST(RecordReading, FactoriesReadOneValueEach) {
  using Factory = std::function<std::string(RecordReader&)>;
  struct Case {
    const char* name;
    Json object;
    Factory read;  // the factory's result as its text form
    std::string text;
  };
  const Json node{{"NodeID", "n"},   {"IndexX", 1},       {"IndexY", 2}, {"ChildNodes", Json::array()},
                  {"UnlockCost", 3}, {"BindBoostID", "b"}};
  const Json ship{{"ID", "S"},
                  {"InitEnergy", 1},
                  {"InitMaxEnergy", 2},
                  {"InitScanNum", 3},
                  {"InitChargeLimit", 4},
                  {"BindTechTreeID", "t"},
                  {"InitPlguinsID", Json::array({"Plugin_1"})}};
  const Json level = testing::level("l");
  const std::vector<Case> cases = {
      {"boost", Json{{"ID", "B"}, {"Arg1", "1"}, {"Arg2", ""}, {"Arg3", ""}},
       [](RecordReader& r) { return tech::Boost::DeserializeBoost(r)->ToString(); }, "{ ID:B,Arg1:1,Arg2:,Arg3:,}"},
      {"ship", ship, [](RecordReader& r) { return tech::Spaceship::DeserializeSpaceship(r)->ToString(); },
       "{ "
       "ID:S,InitEnergy:1,InitMaxEnergy:2,InitScanNum:3,InitChargeLimit:4,BindTechTreeID:t,InitPlguinsID:[Plugin_1],}"},
      {"tech tree", Json{{"TechTreeID", "t"}, {"TechTreeNodeList", Json::array()}},
       [](RecordReader& r) { return tech::TechTree::DeserializeTechTree(r)->ToString(); },
       "{ TechTreeID:t,TechTreeNodeList:[],}"},
      {"tech-tree node", node,
       [](RecordReader& r) { return tech::TechTreeNode::DeserializeTechTreeNode(r)->ToString(); },
       "{ NodeID:n,IndexX:1,IndexY:2,ChildNodes:[],UnlockCost:3,BindBoostID:b,}"},
      {"localization", Json{{"Key", "K"}, {"CN", "c"}, {"EN", "e"}, {"JA", "j"}},
       [](RecordReader& r) { return loc::Localization::DeserializeLocalization(r)->ToString(); },
       "{ Key:K,CN:c,EN:e,JA:j,}"},
      {"chapter", testing::chapter("c", Json::array()),
       [](RecordReader& r) { return map::Chapter::DeserializeChapter(r)->ToString(); }, "{ ChapterID:c,Level:[],}"},
      {"level", level, [](RecordReader& r) { return map::Level::DeserializeLevel(r)->ToString(); },
       "{ LevelID:l,Deep:1,ChildIndex:0,PlantID:l,RewardType:Default,RewardID:,Cost:5,MapGenerateMethod:Default,"
       "ElementsNum:[int[]],TutorialElementsData:[],TutorialPluginsData:[],}"},
      {"plugin", plugin("Plugin_1"), [](RecordReader& r) { return plugin::Plugin::DeserializePlugin(r)->ToString(); },
       "{ ID:Plugin_1,ReactiveValue:1,RecycleValue:1,Rarelity:Common,ActiveMode:Active,IsActiveOnce:False,Arg1:,Arg2:,"
       "Arg3:,}"},
      {"item", item(4), [](RecordReader& r) { return sample::Item::DeserializeItem(r)->ToString(); },
       "{ id:4,name:n,desc:d,price:1,upgradeToItemId:0,expireTime:,batchUseable:True,exchangeStream:{ id:1,},"
       "exchangeList:[{ id:2,}],exchangeColumn:{ id:3,},}"},
      {"item exchange", Json{{"id", 9}},
       [](RecordReader& r) { return sample::ItemExchange::DeserializeItemExchange(r)->ToString(); }, "{ id:9,}"},
      {"vector2", Json{{"x", 1}, {"y", 2}}, [](RecordReader& r) { return vector2::Deserializevector2(r).ToString(); },
       "{ x:1,y:2,}"},
      {"vector3", Json{{"x", 1}, {"y", 2}, {"z", 3}},
       [](RecordReader& r) { return vector3::Deserializevector3(r).ToString(); }, "{ x:1,y:2,z:3,}"},
      {"vector4", Json{{"x", 1}, {"y", 2}, {"z", 3}, {"w", 0.5}},
       [](RecordReader& r) { return vector4::Deserializevector4(r).ToString(); }, "{ x:1,y:2,z:3,w:0.5,}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordReader reader(c.object, "f.json", "#0");
    EXPECT_EQ(c.read(reader), c.text);
    // Without its last member the same factory fails, naming that member.
    Json partial = c.object;
    // Last means last in the JSON object's own order, which need not be the order written above.
    // std::prev needs at least one member, which each case has; for the item exchange the erase
    // leaves an empty object. The erase works on a copy because the name of the lost member is
    // still taken from c.object below.
    partial.erase(std::prev(partial.end()));
    RecordReader partialReader(partial, "f.json", "#0");
    try {
      c.read(partialReader);
      // Reaching this line means that the factory filled the gap with a default instead of
      // refusing the record.
      ADD_FAILURE() << "read without its last member";
    } catch (const TableFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(std::prev(c.object.end()).key()), std::string::npos) << error.what();
    }
  }
}

// parseDecimalInt32 gives nullopt both for text that is no decimal integer and for a number that
// does not fit, without telling which; parseDecimal keeps the two faults apart.
TEST(DecimalText, ParsesSignedDecimalIntegersOnly) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  };
  // The whole text must be used up: 1.5 is not read as 1, nor 0x10 as 0, and a space on either
  // side refuses it. One leading sign is allowed, plus included. 2147483647 is the largest value
  // that fits, and the next one up is refused rather than wrapped.
  const std::vector<Case> cases = {
      {"12", 12},
      {"-3", -3},
      {"+4", 4},
      {"0", 0},
      {"2147483647", 2147483647},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"2147483648", std::nullopt},
      {"three", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDecimalInt32(c.text), c.expected);
  }
}

}  // namespace
}  // namespace ember::cfg
