// What reaches the table readers: JSON within the nesting, size and member-name rules, and files
// that are regular files. Each refusal is a TableFormatError naming the file (and, inside the
// text, the record and field); none may crash or hang.

#include "tests/game/config/TableTestSupport.h"

#include "game/config/JsonText.h"
#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ember::cfg {
namespace {

namespace fs = std::filesystem;
using testing::MemorySource;

// nested(3) gives "[[[]]]". The text is well-formed at any depth, so the nesting limit is the one
// rule it can break.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// deepObjects(2) gives {"a":{"a":1}}: one level per object, with a number in the innermost.
std::string deepObjects(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(depth, '}');
}

// Builds expected field paths: repeated("a", 3, ".") gives "a.a.a", with the separator between
// parts and none at the ends.
std::string repeated(const std::string& part, std::size_t times, const std::string& separator = "") {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += (i > 0 ? separator : "") + part;
  return text;
}

TEST(JsonLimits, RefusedTextsNameFileRecordAndField) {
  struct Case {
    const char* name;
    std::string text;
    const char* record;
    std::string field;
    const char* expected;  // a part of expected()
  };
  // A boost record left open, without its closing brace, so that a case can append a further or
  // repeated member before closing it.
  const std::string boost = R"({"ID":"Boost_1","Arg1":"1","Arg2":"","Arg3":"")";
  // A nesting fault is named at the first value on level 65. For bare arrays the root is level 1
  // and record #0 level 2, so 63 steps of [0] lead there. Under "deep" the member name takes one
  // of those steps and leaves 62. The size case is two bytes over, the brackets around
  // kMaxJsonBytes spaces, and has no record or field to name.
  const std::vector<Case> cases = {
      // The levels below the limit are on the path: root, record, then 62 more.
      {"nesting past the limit in a member followed by another key",
       "[" + boost + ",\"deep\":" + nested(100) + ",\"more\":1}]", "#0", "deep" + repeated("[0]", 62),
       "nested at most 64"},
      {"nesting of 200000 levels", nested(200000), "#0", repeated("[0]", 63), "nested at most 64"},
      {"deep objects", "[" + deepObjects(5000) + "]", "#0", repeated("a", 63, "."), "nested at most 64"},
      {"a member name twice", "[" + boost + ",\"Arg2\":\"x\"}]", "#0", "Arg2", "each member name once"},
      {"ID twice", "[" + boost + ",\"ID\":\"Boost_2\"}]", "#0", "ID", "each member name once"},
      {"a nested member name twice", R"([{"a":[1,{"b":1,"b":2}]}])", "#0", "a[1].b", "each member name once"},
      {"a second record's member twice", "[" + boost + "}," + boost + ",\"Arg3\":\"\"}]", "#1", "Arg3",
       "each member name once"},
      {"over the size limit", "[" + std::string(kMaxJsonBytes, ' ') + "]", "", "", "bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource memory;
    // The boost table is read second, after an item table that is left valid, so its fault is the
    // first one loadTables meets.
    memory.texts["tech_tbboost"] = c.text;
    try {
      loadTables(memory.source());
      ADD_FAILURE() << "loaded";
    } catch (const TableFormatError& e) {
      EXPECT_EQ(e.file(), "tech_tbboost.json");
      EXPECT_EQ(e.record(), c.record);
      EXPECT_EQ(e.field(), c.field);
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
    }
    const TableCheck check = checkTables(memory.source());
    // Just the first error is compared here; load order puts the boost table's ahead of anything
    // that later tables add.
    ASSERT_FALSE(check.errors.empty());
    EXPECT_EQ(check.errors.front().file(), "tech_tbboost.json");
  }
}

TEST(JsonLimits, NestingUpToTheLimitAndRepeatedNamesInSeparateObjectsLoad) {
  // Tests both sides of the limit: exactly kMaxJsonDepth levels parse and one more is refused.
  EXPECT_NO_THROW(parseJsonText(nested(kMaxJsonDepth), "x.json"));
  EXPECT_THROW(parseJsonText(nested(kMaxJsonDepth + 1), "x.json"), TableFormatError);
  // A name has to be unique within its own object. The "a" inside "b" and the "a" of the second
  // record are in other objects, so neither counts as a repeat.
  EXPECT_NO_THROW(parseJsonText(R"([{"a":1,"b":{"a":2}},{"a":3}])", "x.json"));
  // The two brackets bring the text to exactly kMaxJsonBytes, the largest size accepted.
  EXPECT_NO_THROW(parseJsonText(std::string(kMaxJsonBytes - 2, ' ') + "[]", "x.json"));
}

TEST(JsonLimits, SettingsFileFieldIsTheMemberPath) {
  try {
    // With rootHoldsRecords false, no step of the path is taken as a record label: record() stays
    // empty and field() holds the path from the root.
    parseJsonText(R"({"layerLimit":1,"layerLimit":2})", "scene.json", /*rootHoldsRecords=*/false);
    FAIL() << "parsed";
  } catch (const TableFormatError& e) {
    EXPECT_EQ(e.record(), "");
    EXPECT_EQ(e.field(), "layerLimit");
  }
}

// A folder of the shared tables in a fresh temporary folder, one of them replaced per case.
class TableFolder : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder, and
  // remove_all clears what an earlier run with the same id left. The tables are copied because the
  // tests replace, rename and delete them.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("ember-table-folder-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& info : kTableInfos) {
      fs::copy_file(fs::path(testing::traceTablesDir()) / tableFileName(info.name), folder / tableFileName(info.name));
    }
  }
  void TearDown() override {
    // FolderProblemsAreNamed ends with the folder's permissions cut down, and remove_all could not
    // list or empty it in that state. Adding the owner's rights first lets the cleanup work after
    // every test.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }
  fs::path table(const char* name) const { return folder / tableFileName(name); }
  fs::path folder;
};

TEST_F(TableFolder, OnlyRegularFilesAreRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // replaces the boost table's file
    const char* found;                          // a part of found()
  };
  const std::vector<Case> cases = {
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "character device"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "FIFO"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
      {"a link loop", [](const fs::path& p) { fs::create_symlink(p, p); }, "loop of symbolic links"},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); }, "link to nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = table("tech_tbboost");
    // The path has to be free, since creating a link or a FIFO fails on an existing name.
    // remove_all deletes a symbolic link itself and not its target, so /dev/zero is not touched.
    fs::remove_all(file);
    c.make(file);
    try {
      // An ordinary blocking open of a FIFO waits for a writer, and there is none here. A loader
      // that opened the file before looking at its type would hang in this test instead of
      // failing.
      loadTablesFromFolder(folder);
      ADD_FAILURE() << "loaded";
    } catch (const TableFormatError& e) {
      // A file that exists but cannot be used is named by its full path; a missing table, further
      // below, by its bare file name.
      EXPECT_EQ(e.file(), file.string());
      EXPECT_NE(e.found().find(c.found), std::string::npos) << e.what();
    }
    fs::remove_all(file);
  }
}

TEST_F(TableFolder, ALinkToARegularFileIsFollowed) {
  const fs::path real = folder / "boosts.json";
  fs::rename(table("tech_tbboost"), real);
  fs::create_symlink(real, table("tech_tbboost"));
  EXPECT_NO_THROW(loadTablesFromFolder(folder));
}

// The reader grows its text a block at a time: a file exactly at the limit is read whole (and then
// fails as JSON, not as too large), one byte more is refused before it is parsed.
TEST_F(TableFolder, AFileOverTheSizeLimitIsRefused) {
  const fs::path file = table("tech_tbboost");
  for (const std::size_t size : {kMaxJsonBytes, kMaxJsonBytes + 1}) {
    SCOPED_TRACE(size);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its size is checked and it is loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(size, ' ');
    EXPECT_EQ(fs::file_size(file), size);
    try {
      loadTablesFromFolder(folder);
      ADD_FAILURE() << "loaded";
    } catch (const TableFormatError& e) {
      // Spaces alone are not a JSON document, so both sizes throw. The wording tells the two
      // refusals apart: "expected at most" must appear for kMaxJsonBytes + 1 and must not for
      // kMaxJsonBytes.
      const bool refusedForSize = std::string(e.what()).find("expected at most") != std::string::npos;
      EXPECT_EQ(refusedForSize, size > kMaxJsonBytes) << e.what();
    }
  }
}

TEST_F(TableFolder, ATableOutOfReachThroughItsFolderNamesTheFolder) {
  const fs::path loop = folder / "loop";
  fs::create_symlink(loop, loop);
  const fs::path file = table("tech_tbboost");
  struct Case {
    const char* name;
    // Hides the fixture's folder inside Case only; the initialisers below still use the fixture's.
    fs::path folder;
    const char* found;
  };
  const std::vector<Case> cases = {
      {"a folder that does not exist", folder / "none", "a path that does not exist"},
      {"a loop of links", loop, "a path that is a loop of symbolic links"},
      {"a file", file, "a path that is not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      loadTablesFromFolder(c.folder);
      ADD_FAILURE() << "loaded";
    } catch (const TableFormatError& e) {
      // When the folder itself is at fault, file() gives the folder and not the first table that
      // could not be opened in it.
      EXPECT_EQ(e.file(), c.folder.string());
      EXPECT_EQ(e.expected(), "a folder of tables");
      EXPECT_EQ(e.found(), c.found);
    }
  }
  // A table missing from a good folder is still named by its file.
  fs::remove(file);
  try {
    loadTablesFromFolder(folder);
    ADD_FAILURE() << "loaded";
  } catch (const TableFormatError& e) {
    EXPECT_EQ(e.file(), "tech_tbboost.json");
  }
}

TEST_F(TableFolder, FolderProblemsAreNamed) {
  EXPECT_EQ(listFolderProblem(folder), "");
  EXPECT_EQ(listFolderProblem(folder / "none"), "does not exist");
  EXPECT_EQ(listFolderProblem(table("tech_tbboost")), "is not a folder");
  const fs::path loop = folder / "loop";
  fs::create_symlink(loop, loop);
  EXPECT_EQ(listFolderProblem(loop), "is a loop of symbolic links");
  // Root passes permission checks, so the two cases below would find nothing wrong. The
  // expectations above have already run by this point.
  if (::geteuid() == 0) GTEST_SKIP() << "root lists every folder";
  fs::permissions(folder, fs::perms::owner_exec);  // files reachable, the listing not
  EXPECT_NE(listFolderProblem(folder).find("cannot be listed"), std::string::npos);
  // permissions() replaces the mode by default, so this also takes away the execute right set
  // above, without which no file in the folder can be opened.
  fs::permissions(folder, fs::perms::owner_read);  // listed, files unreachable
  try {
    loadTablesFromFolder(folder);
    ADD_FAILURE() << "loaded";
  } catch (const TableFormatError& e) {
    EXPECT_NE(e.found().find("no access"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace ember::cfg
