// The command line under careless or hostile use: every usage error exits 2 on standard error,
// every fault of data, files or output exits 1 naming the file, field or option, and no value is
// echoed whole or cut short by a NUL byte.

#include "tests/app/CommandRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <utility>
#include <vector>

namespace app::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Starts the emberark executable as a child process and compares its exit code and both outputs
// with what a user should meet. Most tests fill a table of Case rows and pass it to expectRuns,
// which hands one row at a time to runEmberark; tests that look at a picture file or compare
// related runs call runEmberark themselves. Environment settings reach the child alone, and files
// are made in a ScratchFolder local to the test, so the tests do not depend on their order. Input
// files must be complete on disk before the run that reads them.
const std::string kTraces = std::string(EMBER_TEST_DATA_DIR) + "/traces";

// One run and what it must give. The texts are searched for as substrings, so a row states just
// the part of a message that matters and leaves the rest free to change.
struct Case {
  const char* name;
  RunRequest request;
  int exitCode;
  std::string errText;  // a part of standard error ("" for none expected)
  std::string outText;  // a part of standard output
};

// Runs the rows in order. The checks are EXPECT, not ASSERT, so a failing row is reported under
// its name and the later rows still run.
void expectRuns(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = runEmberark(c.request);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    // An empty expected text is found at position 0 of any output, so a row with "" accepts
    // whatever that stream holds.
    EXPECT_NE(r.err.find(c.errText), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(c.outText), std::string::npos) << r.out;
    // Goes by the code the row expects, so a row for a usage error also demands an empty standard
    // output without having to say so.
    if (c.exitCode == 2) {
      EXPECT_EQ(r.out, "") << "usage errors go to standard error";
    }
  }
}

// Help is a success and goes to standard output, while a missing or unknown command is a usage
// error with exit code 2 on standard error.
TEST(CommandLine, EverySubcommandTakesHelp) {
  std::vector<Case> cases;
  // Two loops give 4 x 2 = 8 rows. Case keeps the name as a bare pointer, which is sound here
  // because the command names are string literals and outlive the loop.
  for (const char* command : {"play", "shot", "trace", "check-config"}) {
    for (const char* help : {"--help", "-h"}) {
      cases.push_back({command, {.args = {command, help}}, 0, "", std::string("usage: emberark ") + command});
    }
  }
  // Help wins even after another option and its value have been read, so no picture is asked for
  // and the exit code is 0.
  cases.push_back({"help after other options", {.args = {"shot", "--out", "x.png", "--help"}}, 0, "", "--out"});
  // The line break and two spaces before the option tie the match to the start of a line in the
  // option list; the same option mentioned inside a usage line would not satisfy it.
  cases.push_back({"play's options listed", {.args = {"play", "--help"}}, 0, "", "\n  --window WxH "});
  cases.push_back({"the scene's options listed", {.args = {"play", "--help"}}, 0, "", "\n  --page NAME "});
  cases.push_back({"shot's options listed", {.args = {"shot", "--help"}}, 0, "", "\n  --size WxH "});
  cases.push_back({"the stand-in's script grammar", {.args = {"play", "--help"}}, 0, "", "login=ok|cancel|fail|never"});
  cases.push_back({"what the console sends", {.args = {"play", "--help"}}, 0, "", "\"Connect Success!\""});
  cases.push_back({"the log is not sent", {.args = {"play", "--help"}}, 0, "", "The log is not sent"});
  cases.push_back({"no command", {.args = {}}, 2, "usage: emberark COMMAND", ""});
  cases.push_back({"unknown command", {.args = {"frobnicate"}}, 2, "unknown command \"frobnicate\"", ""});
  expectRuns(cases);
}

TEST(CommandLine, OptionValuesAreParsedOnceWithRangeErrors) {
  // Two kinds of fault are kept apart. Text made of digits with an optional minus is a number,
  // echoed bare and reported as out of range however long it is; "1x" is no number and is echoed
  // in quotes. A size is split at the x, so "0x720" is width 0 and height 720, not a hexadecimal
  // value. A missing folder argument exits 2, but a folder that is named and does not exist is a
  // fault of data and exits 1.
  const std::vector<Case> cases = {
      {"seed past 64 bits",
       {.args = {"shot", "--out", "x.png", "--seed", "99999999999999999999999"}},
       2,
       "--seed 99999999999999999999999 is out of range [0, 4294967295]",
       ""},
      {"negative seed", {.args = {"shot", "--out", "x.png", "--seed", "-1"}}, 2, "--seed -1 is out of range", ""},
      {"seed not a number",
       {.args = {"shot", "--out", "x.png", "--seed", "1x"}},
       2,
       "--seed \"1x\" is not a decimal integer",
       ""},
      {"no frames", {.args = {"shot", "--out", "x.png", "--frames", "0"}}, 2, "--frames 0 is out of range", ""},
      {"frames past 64 bits",
       {.args = {"play", "--frames", "99999999999999999999"}},
       2,
       "--frames 99999999999999999999 is out of range",
       ""},
      {"scene index past 32 bits (wrapped before)",
       {.args = {"shot", "--out", "x.png", "--scene", "99999999999"}},
       2,
       "--scene 99999999999 is out of range [0, 2147483647]",
       ""},
      {"unknown scene", {.args = {"shot", "--out", "x.png", "--scene", "menu"}}, 2, "unknown scene \"menu\"", ""},
      {"empty level",
       {.args = {"shot", "--out", "x.png", "--level", ""}},
       2,
       "--level takes a LevelID, got an empty one",
       ""},
      {"empty scene", {.args = {"play", "--scene", ""}}, 2, "--scene takes a scene NAME, got an empty one", ""},
      {"empty output", {.args = {"shot", "--out", ""}}, 2, "--out takes a FILE.png", ""},
      {"window without a height", {.args = {"play", "--window", "1280"}}, 2, "--window takes WIDTHxHEIGHT", ""},
      {"window of no width",
       {.args = {"play", "--window", "0x720"}},
       2,
       "--window width 0 is out of range [1, 8192]",
       ""},
      {"window without its value", {.args = {"play", "--window"}}, 2, "--window needs a value", ""},
      {"consent with a named scene",
       {.args = {"play", "--agreed", "--scene", "primitives"}},
       2,
       "--agreed is for the game scene",
       ""},
      {"picture size past the limit",
       {.args = {"shot", "--out", "x.png", "--size", "2400x99999"}},
       2,
       "--size height 99999 is out of range [1, 8192]",
       ""},
      {"picture size not a number",
       {.args = {"shot", "--out", "x.png", "--size", "2400xbig"}},
       2,
       "--size height \"big\" is not a decimal integer",
       ""},
      {"option without its value", {.args = {"shot", "--out", "x.png", "--seed"}}, 2, "--seed needs a value", ""},
      {"no output", {.args = {"shot"}}, 2, "--out FILE.png is required", ""},
      {"unknown option", {.args = {"play", "--bogus"}}, 2, "unknown argument \"--bogus\"", ""},
      {"trace without a folder", {.args = {"trace"}}, 2, "usage: emberark trace", ""},
      {"trace with an empty folder name", {.args = {"trace", ""}}, 2, "usage: emberark trace", ""},
      {"check-config without a folder", {.args = {"check-config"}}, 2, "usage: emberark check-config", ""},
      {"check-config of a missing folder",
       {.args = {"check-config", "/nonexistent/tables"}},
       1,
       "\"/nonexistent/tables\" does not exist",
       ""},
      {"trace of a missing folder",
       {.args = {"trace", "/nonexistent/tables"}},
       1,
       "the tables folder \"/nonexistent/tables\" does not exist",
       ""},
  };
  expectRuns(cases);
}

TEST(CommandLine, EchoedValuesAreCutAndEscaped) {
  // Far longer than the part that may be echoed, yet short enough to be passed as a single
  // argument.
  const std::string huge(100000, 'a');
  // The form of a shortened value: its first 80 bytes, three dots inside the quotes, then the full
  // length, here 100000.
  const std::string cut = "\"" + std::string(80, 'a') + "...\" (100000 bytes)";
  // The limit of 80 counts bytes before escaping: the escape sequences in the last row take 5 raw
  // bytes, which leaves 75 letters, and the total is 100005. The NUL bytes travel in the script
  // because a program argument ends at its first NUL, and the s suffix on those literals keeps the
  // text after the NUL, which a plain literal would lose on becoming a std::string.
  const std::vector<Case> cases = {
      {"a long option", {.args = {"play", huge}}, 2, "unknown argument " + cut, ""},
      {"a long seed",
       {.args = {"shot", "--out", "x.png", "--seed", huge}},
       2,
       "--seed " + cut + " is not a decimal",
       ""},
      {"a long id in a script",
       {.args = {"trace", kTables}, .input = "start 1 50 10\nenter " + huge + "\n"},
       1,
       "unknown level id (chapter \"2\") " + cut,
       ""},
      {"a NUL byte in a script id",
       {.args = {"trace", kTables}, .input = "start 1 50 10\ngain a\0b\n"s},
       1,
       "\"a\\0b\" in the tables",
       ""},
      {"a NUL byte in a command word",
       {.args = {"trace", kTables}, .input = "start 1 50 10\nre\0act\n"s},
       1,
       "unknown command \"re\\0act\"",
       ""},
      {"escape sequences and a long stand-in script",
       {.args = {"play", "--platform", "taptap", "--tap-script", "\x1b[2J\x9b" + huge}},
       2,
       "stand-in script: cannot read \"\\x1b[2J\\x9b" + std::string(75, 'a') + "...\" (100005 bytes)",
       ""},
  };
  expectRuns(cases);
  // Runs the rows a second time, since expectRuns keeps no results.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Finding the shortened form does not rule out that the full value is printed elsewhere as
    // well. A bound of 1000 bytes does, as the value alone has 100000.
    EXPECT_LT(runEmberark(c.request).err.size(), 1000u) << "the value is not echoed whole";
  }
}

TEST(CommandLine, ScriptNumbersTooLargeAreOutOfRange) {
  // A script is data, not usage, so its faults exit 1. The seed of twenty nines exceeds the
  // largest unsigned 64-bit number, 18446744073709551615, and the coordinate 99999999999 exceeds
  // 4294967295; both must be called out of range instead of wrapping to some smaller number. The
  // place row needs its valid start line first, so that the coordinate is the fault that gets
  // reported.
  const std::vector<Case> cases = {
      {"a seed past 64 bits",
       {.args = {"trace", kTables}, .input = "start 99999999999999999999 50 10\n"},
       1,
       "SEED 99999999999999999999 is out of range",
       ""},
      {"a coordinate past 32 bits",
       {.args = {"trace", kTables}, .input = "start 1 50 10\nplace 99999999999 0 Plugin_13\n"},
       1,
       "X 99999999999 is out of range",
       ""},
      {"a layer limit with words",
       {.args = {"trace", kTables}, .input = "start 1 fifty 10\n"},
       1,
       "LAYERLIMIT \"fifty\" is not a decimal integer",
       ""},
  };
  expectRuns(cases);
}

TEST(CommandLine, FailedWritesFailTheCommand) {
  const ScratchFolder scratch;
  // A valid script, so the failing output is the one thing that can make the trace exit 1.
  const std::string script = readAll(kTraces + "/first-reaction.script");
  // On Linux /dev/full opens normally and refuses the bytes with "no space left", so these rows
  // fail at the write or flush and not at the open. The last row covers the other case, a file
  // that cannot be created because its folder is missing.
  const std::vector<Case> cases = {
      {"check-config output",
       {.args = {"check-config", kTables}, .stdoutPath = "/dev/full"},
       1,
       "cannot write the output",
       ""},
      {"trace output",
       {.args = {"trace", kTables}, .input = script, .stdoutPath = "/dev/full"},
       1,
       "emberark trace:",
       ""},
      {"help output", {.args = {"--help"}, .stdoutPath = "/dev/full"}, 1, "cannot write the output", ""},
      {"shot picture to a full disk",
       {.args = {"shot", "--out", "/dev/full", "--frames", "1"}},
       1,
       "cannot write \"/dev/full\"",
       ""},
      {"shot picture into a missing folder",
       {.args = {"shot", "--out", scratch.path() + "/none/x.png", "--frames", "1"}},
       1,
       "/none/x.png",
       ""},
  };
  expectRuns(cases);
  for (const auto& c : cases) {
    // With stdoutPath set, runEmberark leaves out empty, so the check below would pass without
    // testing anything.
    if (!c.request.stdoutPath.empty()) continue;
    SCOPED_TRACE(c.name);
    // The arrow stands before the file name in the summary of a successful shot, as the size test
    // below relies on.
    EXPECT_EQ(runEmberark(c.request).out.find("->"), std::string::npos) << "no claim that the picture was written";
  }
}

// The width and height a PNG file's header gives.
std::pair<int, int> pngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // A PNG file starts with an 8-byte signature, then the 4-byte length and 4-byte type of the IHDR
  // chunk, so width and height sit at bytes 16 and 20. The zeros make a missing file give the size
  // 0 x 0, which matches no expected picture.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG numbers are big-endian. For a width of 2400 the bytes are 0, 0, 9 and 96, and 9 * 256 + 96
  // = 2400.
  auto at = [&](int i) { return header[i] << 24 | header[i + 1] << 16 | header[i + 2] << 8 | header[i + 3]; };
  return {at(16), at(20)};
}

TEST(CommandLine, ShotTakesTheScreenShapesOfPhonesAndTablets) {
  const ScratchFolder scratch;
  // The text goes to the command line and the two numbers are compared with the file, so the
  // tuple's three parts have to agree.
  for (const auto& [size, width, height] : {std::tuple{"2400x1080", 2400, 1080}, std::tuple{"1600x1200", 1600, 1200}}) {
    SCOPED_TRACE(size);
    const std::string out = scratch.path() + "/" + size + ".png";
    const RunResult r =
        runEmberark({.args = {"shot", "--out", out, "--size", size, "--level", "2_1_0", "--frames", "1"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(std::string(size) + " -> "), std::string::npos) << r.out;
    // The summary line only repeats a size; the header shows what was really written to the file.
    EXPECT_EQ(pngSize(out), std::pair(width, height));
  }
}

// A level is shown on a page even when none is asked for, as the bridge a run arrives on, or the
// reactor when the reaction is started; with none, every page would be drawn over the others.
TEST(CommandLine, ALevelShotIsOnSomePage) {
  const ScratchFolder scratch;
  const std::string out = scratch.path() + "/x.png";
  // The summaries include the commas on purpose: "page NAVIGATION, 1 frames" would not be found if
  // "reacting" stood between the page and the frame count.
  const struct {
    std::vector<std::string> extra;
    const char* summary;
  } cases[] = {
      {{}, "level 2_1_0, page NAVIGATION, 1 frames"},
      {{"--react"}, "level 2_1_0, page ENGINEROOM, reacting, 1 frames"},
      {{"--page", "LAB"}, "level 2_1_0, page LAB, 1 frames"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summary);
    // Built anew for each row, so --react from one row does not carry over to the next.
    std::vector<std::string> args = {"shot", "--out", out, "--level", "2_1_0", "--frames", "1"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const RunResult r = runEmberark({.args = args});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(c.summary), std::string::npos) << r.out;
  }
}

// On TapTap the stand-in account service writes its own lines unless --tap-quiet turns them off;
// both runs show the game. Through play, which echoes the log (shot keeps plain lines off the terminal).
TEST(CommandLine, TheStandInAccountServiceLogsUnlessQuiet) {
  const ScratchFolder scratch;
  const std::string out = scratch.path() + "/x.png";
  for (bool quiet : {false, true}) {
    SCOPED_TRACE(quiet);
    // Both runs get the same account, consent and frame count; --tap-quiet is the sole difference,
    // so a difference in the log comes from it.
    std::vector<std::string> args = {"play",       "--platform", "taptap",   "--tap-script",
                                     "account=p1", "--agreed",   "--frames", "8"};
    if (quiet) args.emplace_back("--tap-quiet");
    // SDL's dummy video driver lets play run on a machine without a display, and EMBERARK_DATA
    // points the run at the scratch folder.
    const RunResult r =
        runEmberark({.args = args, .env = {{"SDL_VIDEODRIVER", "dummy"}, {"EMBERARK_DATA", scratch.path()}}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Compares "the line was found" with "not quiet", so one check demands the line in the first
    // run and forbids it in the second.
    EXPECT_EQ(r.err.find("StandInTapService: init") != std::string::npos, !quiet) << r.err;
    EXPECT_EQ(r.err.find("StandInTapService: compliance result 500") != std::string::npos, !quiet) << r.err;
  }
  // The quiet option without the platform it belongs to is a usage error, not something to ignore.
  const RunResult alone = runEmberark({.args = {"shot", "--out", out, "--tap-quiet"}});
  EXPECT_EQ(alone.exitCode, 2);
  EXPECT_NE(alone.err.find("--tap-script and --tap-quiet need --platform taptap"), std::string::npos) << alone.err;
}

// The window layer is a module beside the executable: without it the tools that draw say so and
// fail, and the model's tools still run, for they never load it.
TEST(CommandLine, WithoutTheWindowModuleOnlyTheDrawingToolsFail) {
  const ScratchFolder scratch;
  // Copying only the executable into an empty folder is what takes the window module away: the
  // error expected below names emberark-window.so in this same folder.
  const std::string exe = scratch.path() + "/emberark";
  fs::copy_file(EMBERARK_EXE, exe);
  // Adds the owner's execute bit and leaves the others as they are; execv refuses a file without
  // it.
  fs::permissions(exe, fs::perms::owner_exec, fs::perm_options::add);
  const RunResult shot = runEmberark({.args = {"shot", "--out", scratch.path() + "/x.png"}, .exe = exe});
  EXPECT_EQ(shot.exitCode, 1);
  EXPECT_NE(shot.err.find("emberark shot: cannot load the window layer " + scratch.path() + "/emberark-window.so"),
            std::string::npos)
      << shot.err;
  const RunResult play = runEmberark({.args = {"play", "--frames", "1"}, .exe = exe});
  EXPECT_EQ(play.exitCode, 1);
  EXPECT_NE(play.err.find("emberark play: cannot load the window layer"), std::string::npos) << play.err;
  // The start line gives the trace something to print, so the check for non-empty output shows
  // that the model really ran from the copied executable.
  const RunResult trace = runEmberark({.args = {"trace", kTables}, .input = "start 1 456 9999\n", .exe = exe});
  EXPECT_EQ(trace.exitCode, 0) << trace.err;
  EXPECT_FALSE(trace.out.empty());
  EXPECT_EQ(runEmberark({.args = {"check-config", kTables}, .exe = exe}).exitCode, 0);
}

// An assets folder: the shipped one copied, then changed per case.
fs::path copyAssets(const ScratchFolder& scratch) {
  // The name below the scratch folder is fixed, so one ScratchFolder holds one copy. A second copy
  // into it would meet existing files and throw, which is why the test below makes a scratch
  // folder for each changed copy.
  const fs::path root = fs::path(scratch.path()) / "assets";
  // Without the recursive option the subfolders, such as Config/Json, would be left out.
  fs::copy(fs::path(EMBER_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
  return root;
}

TEST(CommandLine, AssetsFolderFaultsNameTheFolderOrFile) {
  const ScratchFolder scratch;
  const fs::path empty = fs::path(scratch.path()) / "empty";
  fs::create_directories(empty);
  const fs::path brokenTable = copyAssets(scratch);
  // Writes 100001 opening brackets and no closing one. The stream is a temporary that is closed at
  // the end of the statement, so the text is on disk before a child reads it.
  std::ofstream(brokenTable / "Config/Json/tech_tbboost.json") << "[" + std::string(100000, '[');
  const ScratchFolder scratch2;
  const fs::path deepScene = copyAssets(scratch2);
  // The brackets balance and ordinary members stand on both sides, so the nesting under x is the
  // only thing to complain of.
  std::ofstream(deepScene / "scene.json")
      << "{\"layerLimit\": 5, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"y\": 1}";
  const ScratchFolder scratch3;
  const fs::path twiceScene = copyAssets(scratch3);
  std::ofstream(twiceScene / "scene.json") << "{\"layerLimit\": 5, \"layerLimit\": 6}";
  const ScratchFolder scratch4;
  const fs::path endlessScene = copyAssets(scratch4);
  // The largest 32-bit signed integer: it can be read as a number without overflow, and the
  // setting's own range of 0 to 10000 has to reject it.
  std::ofstream(endlessScene / "scene.json", std::ios::trunc) << "{\"layerLimit\": 2147483647}";

  const std::string out = scratch.path() + "/x.png";
  // The same valid shot for the rows that draw; only EMBERARK_ASSETS differs, so the fault must
  // come from the folder.
  const std::vector<std::string> shotCross = {"shot", "--out", out, "--level", "2_1_0", "--frames", "1"};
  const std::vector<Case> cases = {
      {"missing folder",
       {.args = shotCross, .env = {{"EMBERARK_ASSETS", scratch.path() + "/none"}}},
       1,
       "the assets folder \"" + scratch.path() + "/none\" does not exist",
       ""},
      {"empty folder",
       {.args = shotCross, .env = {{"EMBERARK_ASSETS", empty.string()}}},
       1,
       "the assets folder \"" + empty.string() + "\" is empty",
       ""},
      {"deeply nested table",
       {.args = shotCross, .env = {{"EMBERARK_ASSETS", brokenTable.string()}}},
       1,
       "tech_tbboost.json: record #0, field [0][0]",
       ""},
      {"deeply nested scene settings",
       {.args = shotCross, .env = {{"EMBERARK_ASSETS", deepScene.string()}}},
       1,
       "scene.json: field x",
       ""},
      {"a scene setting twice",
       {.args = shotCross, .env = {{"EMBERARK_ASSETS", twiceScene.string()}}},
       1,
       "scene.json: field layerLimit: expected each member name once",
       ""},
      {"a layer limit out of range",
       {.args = shotCross, .env = {{"EMBERARK_ASSETS", endlessScene.string()}}},
       1,
       "scene.json: field layerLimit: expected an integer from 0 to 10000, found the number 2147483647",
       ""},
      {"deeply nested table for check-config",
       {.args = {"check-config", (brokenTable / "Config/Json").string()}},
       1,
       "tech_tbboost.json: record #0",
       ""},
  };
  expectRuns(cases);
}

TEST(CommandLine, CheckConfigFailsWhereTheGameWouldAndWarnsOfWhatPlayAccepts) {
  // Four folders because tablesWith puts its copy under the fixed name "tables" and can be called
  // once per folder.
  const ScratchFolder a, b, c, d;
  const std::string noLevels = tablesWith(d, {{"map_tbchapter.json", R"([{"ChapterID": "2", "Level": []}])"}});
  // The closing bracket in the pattern ties the match to the end of a list. Only the first place
  // where the pattern occurs is changed.
  const std::string unknownChild = tablesWith(a, "tech_tbtechtree.json", "\"both\"]", "\"nothing\"]");
  const std::string noStartShip = tablesWith(b, "tech_tbspaceship.json", "Ship_Example", "Ship_Other");
  const std::string fraction = tablesWith(c, "map_tbchapter.json", "\"Cost\": 5", "\"Cost\": 5.5");
  const std::string script = readAll(kTraces + "/first-reaction.script");
  // The shipped tables already give 2 warnings. An unknown child node adds one, giving 3 with exit
  // code 0, while a chapter without levels or a missing start ship exits 1. The trace row shows
  // that the trace stops at the same missing ship.
  const std::vector<Case> cases = {
      {"the shipped tables",
       {.args = {"check-config", kTables}},
       0,
       "warning: map_tbchapter.json: record #0 (ChapterID \"2\"), field Level[4] (LevelID \"thin\").ElementsNum",
       "ok: 7 tables, 30 records, 2 warning(s)"},
      {"an unknown child",
       {.args = {"check-config", unknownChild}},
       0,
       "warning: tech_tbtechtree.json: record #0 (TechTreeID \"1\"), field TechTreeNodeList[2] (NodeID "
       "\"charge\").ChildNodes[0]",
       "ok: 7 tables, 30 records, 3 warning(s)"},
      {"a chapter without levels",
       {.args = {"check-config", noLevels}},
       1,
       "map_tbchapter.json: record #0 (ChapterID \"2\"), field Level: expected a level of Deep 1",
       ""},
      {"no start ship",
       {.args = {"check-config", noStartShip}},
       1,
       "tech_tbspaceship.json: field ID: expected a record with ID \"Ship_Example\"",
       ""},
      {"the trace refuses the same", {.args = {"trace", noStartShip}, .input = script}, 1, "\"Ship_Example\"", ""},
      {"an integer with a fraction", {.args = {"check-config", fraction}}, 0, "field Level[1].Cost", "ok:"},
  };
  expectRuns(cases);
}

TEST(CommandLine, BrokenFontFallsBackAndNoFontFails) {
  const ScratchFolder scratch;
  const std::string out = scratch.path() + "/x.png";
  const std::string fifo = scratch.path() + "/font.fifo";
  // ASSERT, because without the FIFO the first two rows would merely test a missing file and say
  // nothing of one that blocks.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A bad font is reported on standard error and the picture is still written. In the last row
  // PATH names a folder that does not exist, so the child finds no program by name and the
  // system's font is out of reach too. The child itself still starts, since execv does not search
  // PATH.
  const std::vector<Case> cases = {
      // Opening a FIFO would wait for a writer for ever.
      {"a FIFO as the font",
       {.args = {"shot", "--out", out, "--frames", "1"}, .env = {{"EMBERARK_FONT", fifo}}},
       0,
       "not a regular file",
       "-> " + out},
      {"a FIFO as the bold font",
       {.args = {"shot", "--out", out, "--frames", "1"}, .env = {{"EMBERARK_FONT_BOLD", fifo}}},
       0,
       "bold text uses the regular font",
       "-> " + out},
      {"missing font file",
       {.args = {"shot", "--out", out, "--frames", "1"}, .env = {{"EMBERARK_FONT", "/none.ttf"}}},
       0,
       "system's CJK font",
       "-> " + out},
      {"no font at all",
       {.args = {"shot", "--out", out, "--frames", "1"}, .env = {{"EMBERARK_FONT", "/none.ttf"}, {"PATH", "/none"}}},
       1,
       "no usable font",
       ""},
  };
  expectRuns(cases);
}

TEST(CommandLine, ToolsNeedNoTemporaryFolder) {
  // With TMPDIR naming a file, any use of the temporary folder fails: the trace and the shot
  // keep their preferences in memory and read the tables in place.
  const ScratchFolder scratch;
  // TMPDIR is set for the child alone; the test process still makes its own scratch folders in the
  // usual place.
  const std::string notAFolder = scratch.path() + "/file";
  std::ofstream(notAFolder) << "x";
  const RunResult trace = runEmberark({.args = {"trace", kTables},
                                       .env = {{"TMPDIR", notAFolder}},
                                       .input = readAll(kTraces + "/first-reaction.script")});
  EXPECT_EQ(trace.exitCode, 0) << trace.err;
  // The whole output is compared, not a part, so any change in the trace's text shows up here.
  EXPECT_EQ(trace.out, readAll(kTraces + "/first-reaction.expected"));
  const RunResult shot =
      runEmberark({.args = {"shot", "--out", scratch.path() + "/x.png", "--level", "2_1_0", "--frames", "1"},
                   .env = {{"TMPDIR", notAFolder}}});
  EXPECT_EQ(shot.exitCode, 0) << shot.err;
}

// --log-files where no log file can be had: play says once what failed and where, and plays on;
// nothing outside the data folder is written or deleted.
TEST(CommandLine, PlayGoesOnWithoutLogFilesItCannotWrite) {
  const ScratchFolder scratch;
  const fs::path data = fs::path(scratch.path()) / "data";
  const fs::path outside = fs::path(scratch.path()) / "outside";
  fs::create_directories(data);
  fs::create_directories(outside);
  // Ten files, 0.log to 9.log, lie where the link will lead, as bait for code that would clear out
  // old logs or add a new one through the link.
  for (int i = 0; i < 10; ++i) std::ofstream(outside / (std::to_string(i) + ".log")) << i;
  // Hides the outer Case inside this test: these rows need a step that changes the disk before the
  // run, which expectRuns has no place for.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Logs a file", [&] { std::ofstream(data / "Logs") << "x"; },
       "the log folder \"" + (data / "Logs").string() + "\" is not a folder"},
      {"Logs a link out", [&] { fs::create_directory_symlink(outside, data / "Logs"); },
       "the log folder \"" + (data / "Logs").string() + "\" is a link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the row before left behind, so prepare can create the name again. For a link,
    // remove_all deletes the link itself and does not touch the folder it points to.
    fs::remove_all(data / "Logs");
    c.prepare();
    const RunResult r = runEmberark({.args = {"play", "--log-files", "--frames", "2", "--agreed"},
                                     .env = {{"SDL_VIDEODRIVER", "dummy"}, {"EMBERARK_DATA", data.string()}}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string said = "emberark play: no log files: " + c.message;
    const std::size_t at = r.err.find(said);
    EXPECT_NE(at, std::string::npos) << r.err;
    // The search starts one past the first hit, so it finds the message only if it is printed a
    // second time.
    EXPECT_EQ(r.err.find("emberark play: no log files", at + 1), std::string::npos) << "said once";
    EXPECT_NE(r.err.find("; playing on without them"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("emberark play: page MAINMENU"), std::string::npos) << "the game went on";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(outside)) names.push_back(e.path().filename().string());
    // Ten files went in, so a count of ten after the run is what an untouched folder gives.
    EXPECT_EQ(names.size(), 10u) << "no file outside is deleted or added";
  }
}

}  // namespace
}  // namespace app::testing
