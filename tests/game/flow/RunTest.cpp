// A run: starting it (the main menu's model steps), starting it again, and the run reset.

#include "tests/game/progression/ModelWorld.h"

#include "game/flow/GameMain.h"
#include "game/framework/MathUtils.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Effect_GainPluginOfRarity.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/Plugin.h"
#include "game/progression/TechTreeMgr.h"
#include "game/run/Mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::test {
namespace {

TEST(Run, StartingGivesTheShipLoadsTheChapterAndSeedsTheGenerator) {
  ModelWorld world;
  // Set to true first, so that the false below can only come from the start itself.
  GameMain::IsGameOver = true;
  world.startRun(5);
  EXPECT_FALSE(GameMain::IsGameOver);
  // The generator stands exactly one Advance from the seed 5. One more draw during the start would
  // move the state on and fail here.
  EXPECT_EQ(MathUtils::State(), MathUtils::Advance(5));
  EXPECT_EQ(world.energy().Value(), 100);
  EXPECT_EQ(world.container().State(), EEnergyContainerState::Idle);
  EXPECT_EQ(world.levels().Levels().size(), 5u);
  EXPECT_EQ(world.levels().NowMap(), nullptr) << "the first level is entered by the opening steps";
}

TEST(Run, StartingTwiceAddsTheStartingPluginsAgainAndReplacesTheTree) {
  ModelWorld world;
  world.startRun();
  // This handle is read again after the second start, so a destroyed tree must stay readable, with
  // its node list emptied.
  const auto firstTree = world.player().TechTreeMgr()->CurTree();
  world.startRun();
  // The inventory is not cleared by a start: the 4 is the sum of what both starts gave.
  EXPECT_EQ(world.inventory().HavePluginsInfo("Plugin_Plug")->count, 4);
  EXPECT_NE(world.player().TechTreeMgr()->CurTree(), firstTree);
  EXPECT_TRUE(firstTree->Nodes().empty()) << "the old tree was destroyed";
}

TEST(Run, LeavingTheLevelAndResettingThePlayerKeepsTheCapacity) {
  ModelWorld world;
  world.startRun();
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));
  // Moves the energy away from its starting value, so the 100 expected after the reset is a value
  // put back and not one that never changed.
  world.energy().SetEnergyChange(-50);
  // The exit comes first because it works on the level that is still entered: the one plugin set
  // on the grid ends up in TempPlugins, and the player's reset leaves that list alone.
  world.levels().ExitLevel();
  world.player().Reset();
  EXPECT_EQ(world.levels().NowMap(), nullptr);
  EXPECT_EQ(world.levels().TempPlugins().size(), 1u);
  EXPECT_EQ(world.player().Spaceship(), nullptr);
  EXPECT_EQ(world.energy().Value(), 100);
  // The maximum is not among the things the reset puts back: it stays at 500 while the value
  // returns to 100.
  EXPECT_EQ(world.energy().MaxValue(), 500);
  EXPECT_EQ(world.energy().FissionEnergy(), 1);
  EXPECT_TRUE(world.inventory().HavePluginInfos().empty());
  EXPECT_EQ(world.player().TechTreeMgr()->CurTree(), nullptr);
  EXPECT_EQ(world.container().ActiveCount(), 0);
}

// The same two steps as in the test above, now made by the single call to Mgr, with the messages
// showing their order.
TEST(Run, TheRunResetLeavesTheLevelThenResetsThePlayer) {
  ModelWorld world;
  world.startRun();
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));
  // Drops what the start and the entering of the level sent, so the count of three below covers
  // the reset alone.
  world.clearMessages();
  Mgr::I()->Reset();
  EXPECT_EQ(world.levels().NowMap(), nullptr);
  EXPECT_EQ(world.levels().TempPlugins().size(), 1u) << "the level is left before the player forgets the run";
  EXPECT_EQ(world.player().Spaceship(), nullptr);
  EXPECT_TRUE(world.inventory().HavePluginInfos().empty());
  // Only these two message names are kept, in the order they were sent. If the player were reset
  // first, a container message would be at the front.
  const std::vector<std::string> order = world.messages({"ExitMapEvent", "Evt_EnergyContainerActiveCountChange"});
  ASSERT_EQ(order.size(), 3u) << "the exit, then the container's two reset messages";
  EXPECT_EQ(order.front(), "ExitMapEvent");
  Mgr::I()->Reset();  // again, with no level and no ship: nothing breaks
  EXPECT_EQ(world.player().Spaceship(), nullptr);
}

TEST(Run, ARandomPluginOfARarityIsDrawnWithTheSeededGenerator) {
  ModelWorld world;  // every plugin of the trace tables is Common, 17 of them
  world.startRun(1);
  Effect_GainPluginOfRarity common(cfg::plugin::ERarelity::Common);
  common.Active();
  EXPECT_EQ(PlayerHelper::GetAllUnlockedPlugin().size(), 1u);
  Effect_GainPluginOfRarity rare(cfg::plugin::ERarelity::Rare);
  // Taken after the common draw, so the comparison below speaks of the rare effect alone. With no
  // candidates the effect must leave before it touches the generator, or later draws of the same
  // seed would shift.
  const auto state = MathUtils::State();
  rare.Active();
  EXPECT_EQ(PlayerHelper::GetAllUnlockedPlugin().size(), 1u) << "no rare plugin: nothing gained";
  EXPECT_EQ(MathUtils::State(), state) << "and nothing drawn";
}

}  // namespace
}  // namespace ember::test
