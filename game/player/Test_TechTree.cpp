// Test_TechTree: the editor hook's two actions.

#include "game/player/Test_TechTree.h"

#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/TechTreeHelper.h"
#include "game/progression/TechTreeMgr.h"

namespace ember {

void Test_TechTree::Test() { TechTreeHelper::CreateTechTree("1"); }

// A boostId of "EnergyCapacity_1" asks for "Boost_EnergyCapacity_1"; the prefix must not be typed
// in. Without a player or a tech tree manager nothing happens.
void Test_TechTree::GainBoost() {
  ember::Player* player = PlayerHelper::Player();
  if (ember::TechTreeMgr* mgr = player ? player->TechTreeMgr() : nullptr)
    TechTreeHelper::GainBoostDirectly(*mgr, "Boost_" + boostId);
}

}  // namespace ember
