// ConfigMgr loads the seven tables from the engine's text resources, replaces its set only when the
// whole set was read, and raises OnInitTables only then. Each test builds its own assets root.

#include "engine/core/Resources.h"
#include "engine/test/ScopedState.h"

#include "game/framework/ConfigMgr.h"
#include "game/framework/ConstStr.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

namespace ember::test {
namespace {

namespace fs = std::filesystem;

class ConfigMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from deleting each other's
    // folder.
    m_root = fs::temp_directory_path() / ("emberark-configmgr-" + std::to_string(::getpid()));
    copyGoodTables();
    // The engine is pointed at the folder only after the tables are in it.
    m_scopedRoot.emplace(m_root);
  }
  // Builds the folder from nothing each time, so a table that was broken or removed earlier is
  // good again afterwards. It serves SetUp and also the loop over bad tables.
  void copyGoodTables() {
    fs::remove_all(m_root);
    fs::create_directories(folder());
    for (const auto& entry : fs::directory_iterator(fs::path(EMBER_TEST_DATA_DIR) / "traces/tables"))
      fs::copy_file(entry.path(), folder() / entry.path().filename());
    eng::Resources::clearCache();  // the texts of an earlier copy must not answer
  }
  void TearDown() override {
    // The earlier root is put back before the folder is deleted, so the engine does not point at a
    // missing folder.
    m_scopedRoot.reset();
    fs::remove_all(m_root);
  }
  fs::path folder() const { return m_root / std::string(ConstStr::ConfigJsonFolder); }
  void write(const std::string& table, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the cache is cleared and the next load reads it. Binary mode keeps the bytes as
    // given.
    std::ofstream(folder() / (table + ".json"), std::ios::binary) << text;
    eng::Resources::clearCache();  // the engine caches texts; a new start reads them anew here
  }

  fs::path m_root;
  // Optional because the path is known only in SetUp, and because TearDown must be able to end it
  // before the files go.
  std::optional<eng::test::ScopedResourceRoot> m_scopedRoot;
};

TEST_F(ConfigMgrTest, LoadsTheSetAndRaisesOnInitTables) {
  ConfigMgr& mgr = *ConfigMgr::Instance();
  int raised = 0;
  // The manager is a shared instance that outlives this test, and the lambda refers to the local
  // counter, so the listener must be removed before the test ends.
  const int id = mgr.AddOnInitTables([&](const cfg::Tables& t) {
    ++raised;
    EXPECT_EQ(&t, mgr.Tables().get()) << "raised with the new set, already in force";
  });
  mgr.InitTables(ConstStr::ConfigJsonFolder);
  mgr.RemoveOnInitTables(id);
  ASSERT_NE(mgr.Tables(), nullptr);
  EXPECT_EQ(raised, 1);
  EXPECT_NE(mgr.Tables()->TbSpaceship().GetOrDefault("Ship_Example"), nullptr);
}

TEST_F(ConfigMgrTest, BadTableKeepsThePreviousSetAndRaisesNothing) {
  ConfigMgr& mgr = *ConfigMgr::Instance();
  // A good load comes first so that there is a set to keep. The listener is added after it, so the
  // counter must stay at 0 through the bad loads.
  mgr.InitTables(ConstStr::ConfigJsonFolder);
  const std::shared_ptr<const cfg::Tables> previous = mgr.Tables();
  ASSERT_NE(previous, nullptr);
  int raised = 0;
  const int id = mgr.AddOnInitTables([&](const cfg::Tables&) { ++raised; });

  struct Case {
    const char* title;
    std::string table;
    std::string text;   // empty: the table's file is removed
    std::string named;  // the file the error names
  };
  // Three ways to fail: text that cannot be parsed, text that parses but holds a number where the
  // ID should be a string, and no text at all. In each the error must name the table's file.
  const std::vector<Case> cases = {
      {"text that is not JSON", "plugin_tbplugin", "[{", "plugin_tbplugin.json"},
      {"a record with a field of the wrong kind", "tech_tbspaceship", R"([{"ID": 5}])", "tech_tbspaceship.json"},
      {"the first table asked for is missing", "sample_tbitem", "", "sample_tbitem.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Only one table may be bad at a time; without a fresh copy an earlier case's table could be
    // the one the error names.
    copyGoodTables();
    if (c.text.empty()) {
      fs::remove(folder() / (c.table + ".json"));
      // write() is not called on this path, so the cache is cleared here, or the removed table
      // could still be answered from memory.
      eng::Resources::clearCache();
    } else {
      write(c.table, c.text);
    }
    try {
      mgr.InitTables(ConstStr::ConfigJsonFolder);
      ADD_FAILURE() << "a bad set was accepted";
    } catch (const cfg::TableFormatError& e) {
      EXPECT_EQ(e.file(), c.named);
    }
    // Compares the pointers, so the very same set must still be there, not an equal one built
    // again.
    EXPECT_EQ(mgr.Tables(), previous) << "the previous set stays in force";
    EXPECT_EQ(raised, 0);
  }
  mgr.RemoveOnInitTables(id);
}

TEST_F(ConfigMgrTest, EveryStartReadsTheTablesAsTheyAreNow) {
  ConfigMgr& mgr = *ConfigMgr::Instance();
  mgr.InitTables(ConstStr::ConfigJsonFolder);
  // Holding the first set keeps its address in use, so the comparison of pointers below cannot
  // match by chance.
  const std::shared_ptr<const cfg::Tables> first = mgr.Tables();
  mgr.InitTables(ConstStr::ConfigJsonFolder);  // the same texts
  ASSERT_NE(mgr.Tables(), first);
  EXPECT_EQ(mgr.Tables()->recordCount(), first->recordCount());

  std::ifstream in(folder() / "plugin_tbplugin.json", std::ios::binary);
  nlohmann::json plugins = nlohmann::json::parse(in);
  // The last plugin's ID is noted before the record is erased, so that the same ID can be looked
  // up in both sets.
  const std::string dropped = plugins.back().at("ID").get<std::string>();
  plugins.erase(plugins.end() - 1);
  write("plugin_tbplugin", plugins.dump());
  mgr.InitTables(ConstStr::ConfigJsonFolder);
  EXPECT_EQ(mgr.Tables()->TbPlugin().GetOrDefault(dropped), nullptr) << "a changed table is read anew";
  // The old set still finds the dropped plugin: a reload builds a separate set and does not alter
  // the one in force before.
  EXPECT_NE(first->TbPlugin().GetOrDefault(dropped), nullptr);
}

TEST_F(ConfigMgrTest, RecordsOutliveAReplacedSet) {
  ConfigMgr& mgr = *ConfigMgr::Instance();
  mgr.InitTables(ConstStr::ConfigJsonFolder);
  // After the second load the manager points at the new set, and this pointer keeps the old one
  // and its records alive.
  std::shared_ptr<const cfg::Tables> held = mgr.Tables();
  mgr.InitTables(ConstStr::ConfigJsonFolder);
  EXPECT_NE(mgr.Tables(), held) << "every start builds a new set";
  EXPECT_NE(held->TbSpaceship().GetOrDefault("Ship_Example"), nullptr);
}

}  // namespace
}  // namespace ember::test
