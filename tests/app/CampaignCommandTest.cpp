// The balance tool under careless input and odd tables: bad numbers are usage errors naming the
// argument, tables it cannot play fail naming the file and field, and tables that the checks
// accept (a huge ship, negative prices, a reward kind without a record) play to the table.

#include "tests/app/CommandRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::testing {
namespace {

// A short chapter: the teaching planet, then one planet of depth 2 and one of depth 3 that repeats.
const std::string kShortChapter =
    R"([{"ChapterID": "2", "Level": [)"
    R"({"LevelID": "a", "Deep": 1, "ChildIndex": 0, "PlantID": "a", "RewardType": 0, "RewardID": "", "Cost": 0, )"
    R"("MapGenerateMethod": 0, "ElementsNum": [], "TutorialElementsData": [[0, 1, 2, 1, 0], [1, 2, 3, 2, 1], )"
    R"([3, 3, 3, 3, 2], [1, 2, 3, 2, 1], [0, 1, 2, 1, 0]], "TutorialPluginsData": ["0", "3", "Plugin_NeutronEmitter"]},)"
    R"({"LevelID": "b", "Deep": 2, "ChildIndex": 0, "PlantID": "b", "RewardType": RTYPE, "RewardID": "REWARD", )"
    R"("Cost": COSTB, "MapGenerateMethod": 1, "ElementsNum": [[3, 2], [1, 2]], "TutorialElementsData": [], )"
    R"("TutorialPluginsData": []},)"
    R"({"LevelID": "c", "Deep": 3, "ChildIndex": 0, "PlantID": "c", "RewardType": 0, "RewardID": "", )"
    R"("Cost": COSTC, "MapGenerateMethod": 1, "ElementsNum": [[3, 2], [1, 2]], "TutorialElementsData": [], )"
    R"("TutorialPluginsData": []}]}])";

// Swaps every occurrence, resuming the search behind the inserted text, so a replacement that
// contains the searched text is not matched again. The searched text must not be empty: find would
// then match at every position and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The chapter with the two prices; a run that cannot pay the second one ends at depth 2.
std::string chapter(const std::string& costB, const std::string& costC, const std::string& reward = "") {
  // The type follows from the reward: a given id makes RewardType 1, none makes it 0. The search
  // is case-sensitive, so REWARD hits only the placeholder and leaves the keys RewardType and
  // RewardID alone. Prices go in unquoted and so become JSON numbers.
  const std::string type = reward.empty() ? "0" : "1";
  return replaced(replaced(replaced(replaced(kShortChapter, "COSTB", costB), "COSTC", costC), "REWARD", reward),
                  "RTYPE", type);
}

TEST(CampaignCommand, BadNumbersAreUsageErrorsNamingTheArgument) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string errText;
  };
  // In the wrapping case, 3 runs from 4294967294 would need seeds up to 4294967296, one past the
  // 32-bit maximum, so the highest start allowed is 4294967295 - 2 = 4294967293. The bound depends
  // on RUNS, which is why that message differs from the single-run one.
  const std::vector<Case> cases = {
      {"runs not a number",
       {"campaign", kTables, "many"},
       "RUNS must be a whole number from 1 to 100000, not \"many\""},
      {"no runs", {"campaign", kTables, "0"}, "RUNS must be a whole number from 1 to 100000, not \"0\""},
      {"negative runs", {"campaign", kTables, "-3"}, "RUNS must be a whole number"},
      {"too many runs", {"campaign", kTables, "100001"}, "RUNS must be a whole number"},
      {"runs with a tail", {"campaign", kTables, "5x"}, "RUNS must be a whole number"},
      {"negative seed", {"campaign", kTables, "1", "-1"}, "SEED must be a whole number from 0 to 4294967295"},
      {"seed beyond 32 bits", {"campaign", kTables, "1", "4294967296"}, "not \"4294967296\""},
      {"seeds that would wrap", {"campaign", kTables, "3", "4294967294"}, "from 0 to 4294967293 for 3 run(s)"},
      {"seed with a sign", {"campaign", kTables, "1", "+2"}, "SEED must be a whole number"},
      {"too many arguments", {"campaign", kTables, "1", "1", "1"}, "usage: emberark campaign"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = runEmberark({.args = c.args});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(c.errText), std::string::npos) << r.err;
    // A standard library may put the name stoi into the text of a conversion exception; finding it
    // here would mean that raw text reached the user.
    EXPECT_EQ(r.err.find("stoi"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(CampaignCommand, TablesItCannotPlayFailNamingFileAndField) {
  const ScratchFolder a, b, c;
  const std::string noLevels = tablesWith(a, {{"map_tbchapter.json", R"([{"ChapterID": "2", "Level": []}])"}});
  // Depths 1, 2, 3 become 2, 2, 3, so there is no planet to start on.
  const std::string noFirst =
      tablesWith(b, {{"map_tbchapter.json", replaced(chapter("5", "9"), "\"Deep\": 1", "\"Deep\": 2")}});
  // Depths become 1, 3, 3: the start exists, but nothing follows it at depth 2.
  const std::string gap =
      tablesWith(c, {{"map_tbchapter.json", replaced(chapter("5", "9"), "\"Deep\": 2", "\"Deep\": 3")}});
  struct Case {
    const char* name;
    std::string folder;
    std::string errText;
  };
  const std::vector<Case> cases = {
      {"missing folder", a.path() + "/none", "the tables folder \"" + a.path() + "/none\" does not exist"},
      {"a chapter without levels", noLevels, "map_tbchapter.json"},
      {"no planet at depth 1", noFirst, "map_tbchapter.json"},
      {"no planet at depth 2", gap, "map_tbchapter.json: chapter \"2\": field Level: no level with Deep 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = runEmberark({.args = {"campaign", c.folder, "1"}});
    // Exit code 1 keeps unplayable tables apart from usage errors, which give 2.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(c.errText), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(CampaignCommand, TablesTheChecksAcceptPlayToTheTable) {
  const ScratchFolder a, b, c;
  // 2147483647 is the largest signed 32-bit value, so adding even 1 to this energy or charge limit
  // in 32 bits would overflow.
  const std::string ship = R"([{"ID": "Ship_Example", "InitEnergy": 2147483647, "InitMaxEnergy": 2147483647, )"
                           R"("InitScanNum": 1, "InitChargeLimit": 2147483647, "BindTechTreeID": "1", )"
                           R"("InitPlguinsID": ["Plugin_Plug", "Plugin_Plug"]}])";
  std::string tree = readAll(kTables + "/tech_tbtechtree.json");
  // Each pattern runs from the key to the comma, so 0 does not match inside 30, nor 30 inside 300;
  // other prices stay as read. The new price is the lowest signed 32-bit value, whose negation
  // does not fit in 32 bits.
  for (const char* cost : {"\"UnlockCost\": 0,", "\"UnlockCost\": 30,", "\"UnlockCost\": 50,", "\"UnlockCost\": 60,"})
    tree = replaced(tree, cost, "\"UnlockCost\": -2147483648,");
  std::string plugins = readAll(kTables + "/plugin_tbplugin.json");
  // Cuts the record from its opening brace through the line break, which relies on the table
  // keeping one record to a line. If the id is not found, erase gets npos and throws
  // std::out_of_range, so the test cannot go on with an unchanged table.
  const std::size_t six = plugins.find("{\"ID\": \"Plugin_6\"");
  plugins.erase(six, plugins.find('\n', six) - six + 1);
  struct Case {
    const char* name;
    std::string folder;
  };
  // The second case names as its reward the very record cut out above.
  const std::vector<Case> cases = {
      {"a huge ship and negative prices", tablesWith(a, {{"map_tbchapter.json", chapter("-2147483648", "2147483647")},
                                                         {"tech_tbspaceship.json", ship},
                                                         {"tech_tbtechtree.json", tree}})},
      {"a reward kind without a record", tablesWith(b, {{"map_tbchapter.json", chapter("5", "2147483647", "Plugin_6")},
                                                        {"plugin_tbplugin.json", plugins}})},
      {"a planet too dear", tablesWith(c, {{"map_tbchapter.json", chapter("2147483647", "2147483647")}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = runEmberark({.args = {"campaign", c.folder, "1", "7"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("unknown plugin id"), std::string::npos) << r.err;
    // The line break before and the space after each name tie the match to the first word of a
    // row.
    for (const char* row : {"\ncareless ", "\nfiller ", "\ncareful ", "\nexpert "})
      EXPECT_NE(r.out.find(row), std::string::npos) << r.out;
    // A 0 / 0 average would print as nan. The whole output is searched, so no word of the table
    // may contain these letters.
    EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("kinds the expert placed"), std::string::npos) << r.out;
  }
}

TEST(CampaignCommand, SameSeedsSameTable) {
  const ScratchFolder a;
  const std::string folder = tablesWith(a, {{"map_tbchapter.json", chapter("2147483647", "2147483647")}});
  const RunResult first = runEmberark({.args = {"campaign", folder, "3", "11"}});
  const RunResult again = runEmberark({.args = {"campaign", folder, "3", "11"}});
  // Stops here on failure, since two runs that fail alike could also print equal output and pass
  // the comparison.
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out.find("3 runs per player from seed 11"), std::string::npos) << first.out;
}

}  // namespace
}  // namespace app::testing
