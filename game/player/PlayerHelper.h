// PlayerHelper: the static entry points through which screens, plugins and tools act on the
// scene's Player (itself reached through Mgr::Player): give the ship, gain, buy, place, lift and
// recycle plugins, start a reaction, add energy. Placing and removing are refused, with a log line
// and before the inventory is touched, when no map is current or the position lies outside it.
// Main thread.
#pragma once

#include "engine/core/Ref.h"

#include "game/framework/GridPos.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Player;

class PlayerHelper {
 public:
  // The cached Player, read again from Mgr whenever the cache is empty or its component is gone;
  // null without one. Valid for the current call.
  static ember::Player* Player();
  static void SetSpaceShip(std::string_view spaceship);
  static void UnlockPlugin(std::string_view pluginId);
  // Unlocked plugins only: pays the (zero) purchase cost and adds one unit.
  static void PurchasePlugin(std::string_view pluginId);
  // Unlock, buy, then Evt_GainNewPlugin.
  static void GainPlugin(std::string_view pluginId);
  // Takes one unit and places a new copy into the slot of the current map. Returns whether a
  // unit was taken (a corner or inner cell uses the unit up and places nothing).
  static bool SetPlugin(GridPos index, std::string_view pluginName);
  // Takes the plugin out of the slot (its pull-out hook runs); no unit goes back.
  static void RemovePlugin(GridPos index);
  // Takes one unit and pays the plugin's recycle value; returns whether a unit was taken (without
  // one nothing is paid, or buying nothing and recycling it would mint energy).
  static bool DropPlugin(std::string_view pluginId);
  // Starts the level's reaction when a step is left, then spends the step.
  static void StartLink();
  static void AddEnergy(std::int64_t x);
  static std::vector<std::string> GetAllUnlockedPlugin();

 private:
  static inline eng::Ref<ember::Player> _player;
};

}  // namespace ember
