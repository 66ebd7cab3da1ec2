// Preferences read from a file a person or a crash may have broken: a value is an exact 32-bit
// integer or absent, and a file that cannot be read is kept, moved aside, never overwritten.

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The test game's data folder, made (it is created on the first write otherwise).
fs::path folderOf(const eng::test::Game& game) {
  fs::create_directories(game.dataFolder());
  return game.dataFolder();
}

std::vector<fs::path> asideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.json.unreadable-")) found.push_back(entry.path());
  return found;
}

TEST(Prefs, StoredValuesOutsideTheIntegerRangeOrOfAnotherKindAreAbsent) {
  struct Case {
    const char* name;
    const char* stored;  // the member's JSON value
    std::optional<int> read;
  };
  const std::vector<Case> cases = {
      {"one", "1", 1},
      {"the lowest", "-2147483648", -2147483648},
      {"the highest", "2147483647", 2147483647},
      {"2^32 + 1 (was read as 1)", "4294967297", std::nullopt},
      {"2^31", "2147483648", std::nullopt},
      {"below the range", "-2147483649", std::nullopt},
      {"a float", "1.0", std::nullopt},
      {"a string", "\"1\"", std::nullopt},
      {"a boolean", "true", std::nullopt},
      {"null", "null", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::test::Game game;
    const std::string text = std::string("{\"IsPrivacyAgree\": ") + c.stored + ", \"Other\": 5}";
    std::ofstream(folderOf(game) / "prefs.json") << text;
    eng::Prefs::reload();
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), c.read);
    EXPECT_EQ(eng::Prefs::getInt("Other"), 5);
    // A write of another key keeps the member as it stood.
    eng::Prefs::setInt("Other", 6);
    eng::Prefs::reload();
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), c.read);
    EXPECT_NE(readAll(game.dataFolder() / "prefs.json").find(std::string("\"IsPrivacyAgree\": ") + c.stored),
              std::string::npos);
  }
}

TEST(Prefs, UnreadableFileIsMovedAsideBeforeTheNextWrite) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"garbage", "not json at all"},
      {"empty", ""},
      {"truncated", "{\"IsPrivacyAgree\": 1"},
      {"not an object", "[1, 2]"},
      {"nested too deep", std::string(100000, '[') + std::string(100000, ']')},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    eng::test::Game game;
    const fs::path file = folderOf(game) / "prefs.json";
    std::ofstream(file, std::ios::binary) << text;
    eng::Prefs::reload();
    EXPECT_FALSE(eng::Prefs::getInt("IsPrivacyAgree").has_value());
    EXPECT_TRUE(game.logContains("cannot be read"));
    EXPECT_EQ(readAll(file), text) << "reading alone changes nothing";

    eng::Prefs::setInt("IsPrivacyAgree", 0);
    const auto aside = asideFiles(game.dataFolder());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside.front()), text) << "the unreadable file is kept whole";
    EXPECT_TRUE(game.logContains("moved to " + aside.front().string()));
    eng::Prefs::reload();
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 0);
    eng::Prefs::setInt("IsPrivacyAgree", 1);
    EXPECT_EQ(asideFiles(game.dataFolder()).size(), 1u) << "a readable file is replaced, not moved";
  }
}

TEST(Prefs, FailedWriteIsReportedKeptInMemoryAndClearedByALaterSave) {
  eng::test::Game game;
  const fs::path blocked = folderOf(game) / "data";
  std::ofstream(blocked) << "a file where the data folder should be";  // nothing can be made inside
  eng::App::setDataFolder(blocked);
  eng::Prefs::setInt("IsPrivacyAgree", 1);
  EXPECT_NE(eng::Prefs::writeError().find((blocked / "prefs.json").string()), std::string::npos)
      << eng::Prefs::writeError();
  EXPECT_TRUE(game.logContains("kept in memory only"));
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 1);

  // The same value again is written now, since the file is behind; then the failure is over.
  fs::remove(blocked);
  eng::Prefs::setInt("IsPrivacyAgree", 1);
  EXPECT_EQ(eng::Prefs::writeError(), "");
  EXPECT_EQ(readAll(blocked / "prefs.json"), "{\n  \"IsPrivacyAgree\": 1\n}\n");
}

TEST(Prefs, AValueThatDoesNotChangeWritesNothing) {
  eng::test::Game game;
  const fs::path file = folderOf(game) / "prefs.json";
  eng::Prefs::setInt("IsPrivacyAgree", 1);
  ASSERT_TRUE(fs::exists(file));
  fs::remove(file);  // a write would bring it back
  eng::Prefs::setInt("IsPrivacyAgree", 1);
  EXPECT_FALSE(fs::exists(file)) << "every start agreed again and rewrote the file";
  EXPECT_EQ(eng::Prefs::writeError(), "");
  eng::Prefs::setInt("IsPrivacyAgree", 0);
  EXPECT_TRUE(fs::exists(file));
}

// Several processes reading and saving one file at once (two windows of the game): each read finds
// one whole file, no save fails, nothing is moved aside and no temporary file is left behind.
TEST(Prefs, SeveralProcessesSavingAtOnceNeverTearTheFile) {
  eng::test::Game game;
  const fs::path folder = folderOf(game);
  eng::Prefs::setInt("Shared", 0);
  constexpr int kProcesses = 4;
  constexpr int kSaves = 150;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {  // the child: no gtest from here, only its exit code
      int faults = 0;
      const int listener = eng::Log::addListener([&](const std::string& text, const std::string&, eng::LogKind) {
        if (text.starts_with("Prefs:")) ++faults;
      });
      for (int i = 0; i < kSaves; ++i) {
        eng::Prefs::reload();
        if (!eng::Prefs::getInt("Shared").has_value()) ++faults;  // a torn or empty read loses it
        eng::Prefs::setInt("Process" + std::to_string(p), i + 1);
        eng::Prefs::setInt("Shared", p * kSaves + i);
        if (!eng::Prefs::writeError().empty()) ++faults;
      }
      eng::Log::removeListener(listener);
      ::_exit(faults == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a process read a torn file or failed to save";
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"prefs.json"}) << "no copy moved aside, no temporary file left";
  eng::Prefs::reload();
  EXPECT_TRUE(eng::Prefs::getInt("Shared").has_value());
  EXPECT_FALSE(game.logContains("cannot be read"));
}

TEST(Prefs, KeptInMemoryWritesNoFile) {
  eng::test::Game game;
  std::ofstream(folderOf(game) / "prefs.json") << "{\"IsPrivacyAgree\": 1}";
  eng::Prefs::keepInMemory(true);
  EXPECT_FALSE(eng::Prefs::getInt("IsPrivacyAgree").has_value()) << "the player's own value is not read";
  eng::Prefs::setInt("IsPrivacyAgree", 0);
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 0);
  eng::Prefs::keepInMemory(false);
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 1);
  EXPECT_EQ(readAll(game.dataFolder() / "prefs.json"), "{\"IsPrivacyAgree\": 1}");
}

}  // namespace
