// PlayerParts: the rules below the player read the same parts the player's own getters give, and a
// missing player, or a handle to something else, reads as no parts at all.

#include "tests/game/progression/ModelWorld.h"

#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/progression/PlayerParts.h"
#include "game/run/Mgr.h"

#include <gtest/gtest.h>

namespace ember::test {
namespace {

void expectPartsOf(const Player& player, const PlayerParts& parts) {
  EXPECT_EQ(parts.energy, player.Energy());
  EXPECT_EQ(parts.plugin, player.Plugin());
  EXPECT_EQ(parts.energyOverflow, player.EnergyOverflow());
  EXPECT_EQ(parts.skillManager, player.SkillManager());
  EXPECT_EQ(parts.techTreeMgr, player.TechTreeMgr());
  EXPECT_EQ(parts.spaceship, player.Spaceship());
}

TEST(PlayerParts, TheRulesReadThePlayersOwnPartsBeforeAndAfterTheShip) {
  ModelWorld world;
  {
    SCOPED_TRACE("before the run: no ship yet");
    EXPECT_EQ(CurrentPlayerParts().spaceship, nullptr);
    EXPECT_NE(CurrentPlayerParts().energy, nullptr);
    expectPartsOf(world.player(), CurrentPlayerParts());
  }
  world.startRun();
  {
    SCOPED_TRACE("a started run: the ship is the player's");
    EXPECT_NE(CurrentPlayerParts().spaceship, nullptr);
    expectPartsOf(world.player(), CurrentPlayerParts());
  }
}

TEST(PlayerParts, ANullPlayerOrAHandleToSomethingElseHasNoParts) {
  ModelWorld world;  // a player exists, so the reader is installed
  world.startRun();
  ASSERT_TRUE(Mgr::LevelManager()) << "a live handle of another class";
  const struct {
    const char* name;
    OpaqueRef handle;
  } cases[] = {{"null", nullptr}, {"the level manager", Mgr::LevelManager()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerParts parts = PartsOf(c.handle);
    EXPECT_EQ(parts.energy, nullptr);
    EXPECT_EQ(parts.plugin, nullptr);
    EXPECT_EQ(parts.energyOverflow, nullptr);
    EXPECT_EQ(parts.skillManager, nullptr);
    EXPECT_EQ(parts.techTreeMgr, nullptr);
    EXPECT_EQ(parts.spaceship, nullptr);
  }
}

TEST(PlayerParts, AddPlayerEnergyChangesTheCurrentPlayersEnergy) {
  ModelWorld world;
  world.startRun();
  Energy& energy = *CurrentPlayerParts().energy;
  const auto before = energy.Value();
  AddPlayerEnergy(-1);
  EXPECT_EQ(energy.Value(), before - 1);
}

}  // namespace
}  // namespace ember::test
