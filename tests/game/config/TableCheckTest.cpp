// The collecting check behind `emberark check-config`: every faulty record of every table is
// reported, in load order, and the good records are still counted.

#include "tests/game/config/TableTestSupport.h"

#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::cfg {
namespace {

using testing::MemorySource;
using testing::plugin;

TEST(TableCheck, SharedTablesPass) {
  MemorySource memory;
  const TableCheck check = checkTables(memory.source());
  EXPECT_TRUE(check.errors.empty());
  EXPECT_EQ(check.tables, 7u);
  EXPECT_EQ(check.records, 30u);
}

TEST(TableCheck, ReportsEveryFaultInLoadOrder) {
  MemorySource memory;
  memory.texts.erase("sample_tbitem");
  memory.texts["tech_tbtechtree"] = "{";
  Json bad = plugin("Plugin_2");
  bad.erase("Arg3");
  memory.texts["plugin_tbplugin"] =
      Json::array({plugin("Plugin_1"), bad, plugin("Plugin_15"), plugin("Plugin_1"), plugin("Plugin_3")}).dump();

  const TableCheck check = checkTables(memory.source());
  std::vector<std::string> where;
  for (const auto& e : check.errors) where.push_back(e.file() + " " + e.record() + " " + e.field());
  EXPECT_EQ(where, (std::vector<std::string>{
                       "sample_tbitem.json  ",
                       "tech_tbtechtree.json  ",
                       "plugin_tbplugin.json #1 (ID \"Plugin_2\") Arg3",
                       "plugin_tbplugin.json #2 (ID \"Plugin_15\") Arg1",
                       "plugin_tbplugin.json #3 (ID \"Plugin_1\") ID",
                   }));
  EXPECT_EQ(check.tables, 5u);
  EXPECT_EQ(check.records, 10u + 0u + 1u + 1u + 2u);  // boosts, loc, ship, chapter, two good plugins
}

}  // namespace
}  // namespace ember::cfg
