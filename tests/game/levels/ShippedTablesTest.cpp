// The shipped rules tables (assets/Config/Json): whatever they hold, they must pass the check
// `emberark check-config` runs and let the game enter every level of the chapter.

#include "tests/game/progression/ModelWorld.h"

#include "engine/core/Log.h"

#include "game/config/Tables.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace ember::test {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(EMBER_SOURCE_DIR) / "assets" / "Config" / "Json";

TEST(ShippedTables, PassTheConfigCheck) {
  // As check-config does: the collecting check first, then the load the game runs.
  const cfg::TableSource source = cfg::folderTableSource(kShipped);
  const cfg::TableCheck check = cfg::checkTables(source);
  for (const auto& error : check.errors) ADD_FAILURE() << error.what();
  EXPECT_NO_THROW(cfg::loadTables(source));
}

TEST(ShippedTables, EveryLevelOfTheChapterEntersWithoutAnError) {
  // The error lines the rules log on purpose, and nothing else: the energy account logs the
  // energy per split before every change of it and every capacity change (a boost). A pile table
  // too big for the map, or any warning, is a fault of the shipped data.
  const std::vector<std::regex> ruleLogged = {std::regex("当前裂变能量-?[0-9]+"), std::regex("-?[0-9]+")};
  eng::Log::clearHistory();

  ModelWorld world(TableTexts::fromFolder(kShipped));
  world.startRun();
  const auto levels = world.levels().Levels();  // a copy: entering must not change the chapter
  ASSERT_FALSE(levels.empty());
  for (const auto& level : levels) {
    SCOPED_TRACE(level->Id());
    world.enter(level->Id());
    EXPECT_EQ(world.levels().NowLevel(), level.get());
    EXPECT_NE(world.levels().NowMap(), nullptr);
  }

  // Every error entry of the log, the engine's too (a hook that threw), not only MyLog's lines.
  const std::regex heads(R"(^(\[Error\]\[[^\]]*\])+)");  // MyLog's, twice in the listener's copy
  for (const auto& entry : eng::Log::history()) {
    if (entry.kind == eng::LogKind::Log) continue;
    const std::string body = std::regex_replace(entry.text, heads, "");
    const bool allowed = std::any_of(ruleLogged.begin(), ruleLogged.end(),
                                     [&](const std::regex& line) { return std::regex_match(body, line); });
    EXPECT_TRUE(allowed) << eng::logKindName(entry.kind) << ": " << entry.text;
  }
}

}  // namespace
}  // namespace ember::test
