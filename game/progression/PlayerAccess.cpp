// PlayerAccess: the effects' road to the scene player.

#include "game/progression/PlayerAccess.h"

#include "game/framework/MyLog.h"
#include "game/progression/Energy.h"
#include "game/progression/Player.h"
#include "game/run/Mgr.h"

#include <string>

namespace ember {

Energy* effectEnergy(std::string_view effect) {
  ember::Player* player = Mgr::Player();
  Energy* energy = player ? player->Energy() : nullptr;
  if (!energy) MyLog::Error(std::string(effect) + "：没有玩家能量，效果未生效");
  return energy;
}

Spaceship* effectShip(std::string_view effect) {
  ember::Player* player = Mgr::Player();
  Spaceship* ship = player ? player->Spaceship() : nullptr;
  if (!ship) MyLog::Error(std::string(effect) + "：没有飞船，效果未生效");
  return ship;
}

}  // namespace ember
