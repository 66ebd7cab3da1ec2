// Inventory and the player's entry points: units, unlocks, buying, recycling, placing (refused
// before the inventory is touched when no map is current or the slot lies outside it) and steps.

#include "tests/game/progression/ModelWorld.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Plugin.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

int units(const ModelWorld& world, std::string_view id) {
  const PluginInfo* info = world.inventory().HavePluginsInfo(id);
  // -1 means there is no entry at all and 0 an entry with no units left; the tests tell the two
  // apart.
  return info ? info->count : -1;
}

class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.startRun();  // the ship brings two Plugin_Plug, held but not unlocked
    world.clearMessages();
    world.game().clearLog();
  }
  ModelWorld world;
};

TEST(PluginInfoCounts, AddAndRemoveHaveNoBoundOfTheirOwn) {
  PluginInfo info{"Plugin_3", 0};
  info.RemoveCount();
  // Taking one from 0 gives -1, and two additions then lead to 1, so the check for an empty entry
  // has to be made by the inventory.
  EXPECT_EQ(info.count, -1) << "unlike the inventory, the counter itself goes below 0";
  info.AddCount();
  info.AddCount();
  EXPECT_EQ(info.count, 1);
}

TEST_F(InventoryTest, TheListenerAliasesSubscribeAndUnsubscribeLikeStartAndDestroy) {
  // A plugin placed on the map is still in TempPlugins after the level is left. A game over that
  // the player hears empties that list, so its size shows whether the player is subscribed.
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{2, 6}, "Plugin_Plug"));
  world.levels().ExitLevel();
  world.player().RemoveListener();
  EventBus::SendMessage(ReferencePool::Spawn<GameOverEvent>());
  EXPECT_EQ(world.levels().TempPlugins().size(), 1u) << "unsubscribed: the game over is not heard";
  world.player().AddListener();
  world.player().AddListener();  // still one subscription
  EventBus::SendMessage(ReferencePool::Spawn<GameOverEvent>());
  EXPECT_TRUE(world.levels().TempPlugins().empty());
}

TEST_F(InventoryTest, TheHelperCachesThePlayerOfTheScene) {
  EXPECT_EQ(PlayerHelper::Player(), &world.player());
  EXPECT_EQ(PlayerHelper::Player(), &world.player());
}

TEST_F(InventoryTest, StartingPluginsAreHeldButNotUnlocked) {
  EXPECT_EQ(units(world, "Plugin_Plug"), 2);
  EXPECT_TRUE(PlayerHelper::GetAllUnlockedPlugin().empty());
  PlayerHelper::PurchasePlugin("Plugin_Plug");
  EXPECT_EQ(units(world, "Plugin_Plug"), 2) << "buying needs the plugin unlocked";
  // A refused purchase is silent: neither energy nor inventory announces anything.
  EXPECT_TRUE(world.messages().empty());
}

TEST_F(InventoryTest, GainingUnlocksBuysAtNoCostAndAnnounces) {
  PlayerHelper::GainPlugin("Plugin_27");
  EXPECT_EQ(units(world, "Plugin_27"), 1);
  EXPECT_EQ(PlayerHelper::GetAllUnlockedPlugin(), Strings{"Plugin_27"});
  // The purchase goes through the energy even at no cost, hence a change of 0. It comes before the
  // gain is announced, so a listener to the gain finds the unit already there.
  EXPECT_EQ(world.messages(), (Strings{"EnergyChangeEvent 0 100 500", "Evt_GainNewPlugin Plugin_27"}));
}

TEST_F(InventoryTest, UnlockOrderIsFirstUnlockOrder) {
  // The repeated Plugin_1 is neither listed twice nor moved to the end.
  for (const char* id : {"Plugin_1", "Plugin_3", "Plugin_2", "Plugin_1"}) PlayerHelper::UnlockPlugin(id);
  EXPECT_EQ(PlayerHelper::GetAllUnlockedPlugin(), (Strings{"Plugin_1", "Plugin_3", "Plugin_2"}));
}

TEST_F(InventoryTest, TakingAUnitRefusesMissingAndEmptyEntriesWithALogLine) {
  Plugin& inventory = world.inventory();
  EXPECT_FALSE(inventory.UseHadPlugin("Plugin_6"));
  EXPECT_TRUE(world.game().logContains("没有找到该插件<Plugin_6>"));
  EXPECT_TRUE(inventory.UseHadPlugin("Plugin_Plug"));
  EXPECT_TRUE(inventory.UseHadPlugin("Plugin_Plug"));
  EXPECT_FALSE(inventory.UseHadPlugin("Plugin_Plug"));
  // The two refusals log different texts: one for an id without an entry, one for an entry that is
  // used up. Taking the last unit leaves the entry in place with a count of 0.
  EXPECT_TRUE(world.game().logContains("<Plugin_Plug>插件数量为0"));
  EXPECT_EQ(units(world, "Plugin_Plug"), 0);
}

TEST_F(InventoryTest, RecyclingPaysTheRecycleValueOnlyForAUnitTaken) {
  EXPECT_TRUE(PlayerHelper::DropPlugin("Plugin_Plug"));
  EXPECT_TRUE(PlayerHelper::DropPlugin("Plugin_Plug"));
  EXPECT_FALSE(PlayerHelper::DropPlugin("Plugin_Plug"));
  EXPECT_EQ(units(world, "Plugin_Plug"), 0);
  // Each unit taken pays 1, from 100 to 102. The payment has to depend on the unit being taken, or
  // dropping from an empty entry would create energy.
  EXPECT_EQ(world.energy().Value(), 102) << "the third drop found no unit and paid nothing";
  EXPECT_TRUE(world.game().logContains("<Plugin_Plug>插件数量为0"));
}

TEST_F(InventoryTest, AnIdWithoutAPluginClassIsNeitherBoughtNorPaidForRecycling) {
  PlayerHelper::GainPlugin("Plugin_Nope");
  // Unlocking does not look at whether a plugin class exists, so the id is listed as unlocked
  // although it can never be held.
  EXPECT_EQ(PlayerHelper::GetAllUnlockedPlugin(), Strings{"Plugin_Nope"});
  EXPECT_EQ(world.inventory().HavePluginsInfo("Plugin_Nope"), nullptr) << "no copy, no unit";
  PlayerHelper::DropPlugin("Plugin_Nope");
  EXPECT_EQ(world.energy().Value(), 100);
  // There is no energy message, not even one of 0: the purchase ends before it reaches the energy.
  EXPECT_EQ(world.messages(), Strings{"Evt_GainNewPlugin Plugin_Nope"}) << "the gain is announced all the same";
}

TEST_F(InventoryTest, PlacingWithoutACurrentMapIsRefusedBeforeTheInventory) {
  // No level has been entered, so there is no current map. Were the unit taken first, it would be
  // lost with nothing placed; the count of 2 below shows that the map is checked before.
  EXPECT_FALSE(PlayerHelper::SetPlugin(GridPos{6, 1}, "Plugin_Plug"));
  PlayerHelper::RemovePlugin(GridPos{6, 1});
  EXPECT_EQ(units(world, "Plugin_Plug"), 2);
  EXPECT_TRUE(world.game().logContains("当前没有地图，无法放置(6, 1)的插件"));
  EXPECT_TRUE(world.game().logContains("当前没有地图，无法移除(6, 1)的插件"));
}

TEST_F(InventoryTest, PlacingByPosition) {
  world.enter("sparse");
  PlayerHelper::GainPlugin("Plugin_27");
  PlayerHelper::GainPlugin("Plugin_27");
  PlayerHelper::GainPlugin("Plugin_27");
  struct Case {
    GridPos at;
    bool unitTaken;
    bool placed;
  };
  // On both axes 6 is still inside and 7 is not. The return value says that a unit was used, not
  // that a plugin now stands there: a corner returns true and places nothing.
  const std::vector<Case> cases = {
      {{7, 3}, false, false},   // outside the map: refused, the unit stays
      {{-1, 0}, false, false},  // outside
      {{3, 7}, false, false},   // outside
      {{0, 0}, true, false},    // a corner uses the unit up and places nothing
      {{3, 3}, true, false},    // so does an inner cell
      {{6, 1}, true, true},     // an edge slot
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    const int before = units(world, "Plugin_Plug");
    EXPECT_EQ(PlayerHelper::SetPlugin(c.at, "Plugin_Plug"), c.unitTaken);
    EXPECT_EQ(units(world, "Plugin_Plug"), before - (c.unitTaken ? 1 : 0));
    const ember::Map& map = *world.levels().NowMap();
    // The grid is read only for positions inside the map; the outside cases have none to look at.
    if (map.IsInRange(c.at)) {
      EXPECT_EQ(map.GetGrid(c.at)->IsPluginFilled, c.placed);
    }
    // The corner and the inner cell use up the two starting units, so one is added here; otherwise
    // the edge slot would be refused for lack of units.
    if (units(world, "Plugin_Plug") == 0) PlayerHelper::GainPlugin("Plugin_Plug");
  }
  EXPECT_TRUE(world.game().logContains("位置(7, 3)不在地图内，无法放置插件"));
}

TEST_F(InventoryTest, RemovingGivesNoUnitBackAndOutsideIsRefused) {
  world.enter("sparse");
  ASSERT_TRUE(PlayerHelper::SetPlugin(GridPos{6, 1}, "Plugin_Plug"));
  PlayerHelper::RemovePlugin(GridPos{6, 1});
  PlayerHelper::RemovePlugin(GridPos{9, 9});
  EXPECT_FALSE(world.levels().NowMap()->GetGrid(GridPos{6, 1})->IsPluginFilled);
  // Two at the start, one spent on placing. Removing does not return it, and the refused removal
  // at (9, 9) changes nothing either.
  EXPECT_EQ(units(world, "Plugin_Plug"), 1);
  EXPECT_TRUE(world.game().logContains("位置(9, 9)不在地图内，无法移除插件"));
}

TEST_F(InventoryTest, ALevelAllowsOneReaction) {
  world.enter("sparse");
  world.clearMessages();
  PlayerHelper::StartLink();
  const Strings first = world.messages({"StartLinkEvent", "EndLinkEvent", "HaveNoneStepRemainEvent"});
  // The notice that no step remains comes after the end of the reaction, not at its start.
  EXPECT_EQ(first, (Strings{"StartLinkEvent", "EndLinkEvent", "HaveNoneStepRemainEvent"}));
  world.clearMessages();
  PlayerHelper::StartLink();
  // The one step is spent, so a second start is dropped without a single message.
  EXPECT_TRUE(world.messages().empty());
}

TEST_F(InventoryTest, EnteringALevelPaysItsCostButNeverBelowZero) {
  // Brings the energy to 30 whatever it was before: from 100 this is a change of -70.
  world.energy().SetEnergyChange(30 - std::int64_t{world.energy().Value()});
  world.clearMessages();
  world.enter("rich");  // costs 40
  EXPECT_EQ(world.energy().Value(), 0);
  // Of the cost of 40 only 30 can be paid, and the message reports the 30 that were taken.
  EXPECT_EQ(world.messages({"EnergyChangeEvent"}).front(), "EnergyChangeEvent -30 0 500");
  EXPECT_NE(world.levels().NowMap(), nullptr) << "the loss is the planet card's decision, not the entry's";
}

}  // namespace
}  // namespace ember::test
