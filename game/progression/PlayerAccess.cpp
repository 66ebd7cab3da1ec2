// PlayerAccess: the effects' road to the scene player.

#include "game/progression/PlayerAccess.h"

#include "game/framework/MyLog.h"
#include "game/progression/Energy.h"
#include "game/progression/PlayerParts.h"

#include <string>

namespace ember {

// Looks the part up afresh on each call and logs when it is missing, so the effects keep no
// pointer between apply and undo and only test the result for null.
Energy* effectEnergy(std::string_view effect) {
  Energy* energy = CurrentPlayerParts().energy;
  if (!energy) MyLog::Error(std::string(effect) + "：没有玩家能量，效果未生效");
  return energy;
}

Spaceship* effectShip(std::string_view effect) {
  Spaceship* ship = CurrentPlayerParts().spaceship;
  if (!ship) MyLog::Error(std::string(effect) + "：没有飞船，效果未生效");
  return ship;
}

}  // namespace ember
