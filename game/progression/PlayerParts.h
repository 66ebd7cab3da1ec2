// PlayerParts: what the rules below the player reach of it (energy, inventory, container, skills,
// tech tree, ship) and how they give it a plugin. The player sits above the rules, so they never
// name its class: they pass it as the handle Mgr::Player() gives, and the player layer installs a
// reader of that handle and a giver here when a player is made.
// Without them every part reads null and a gift only sends Evt_GainNewPlugin, which is what the
// player's own road does when no player exists. Main thread.
#pragma once

#include "game/run/OpaqueRef.h"

#include <cstdint>
#include <string_view>

namespace ember {

class Energy;
class Energy_Overflow;
class Plugin;
class SkillManager;
class Spaceship;
class TechTreeMgr;

// Valid for the current call, like the Player's own getters.
struct PlayerParts {
  ember::Energy* energy = nullptr;
  ember::Plugin* plugin = nullptr;
  ember::Energy_Overflow* energyOverflow = nullptr;
  ember::SkillManager* skillManager = nullptr;
  ember::TechTreeMgr* techTreeMgr = nullptr;
  ember::Spaceship* spaceship = nullptr;
};

using PlayerPartsReader = PlayerParts (*)(const OpaqueRef& player);  // all null for another class
using PluginGiver = void (*)(std::string_view pluginId);             // unlock, buy, then Evt_GainNewPlugin

void InstallPlayerParts(PlayerPartsReader reader, PluginGiver giver);

PlayerParts PartsOf(const OpaqueRef& player);  // all null for a null or gone player
PlayerParts CurrentPlayerParts();              // PartsOf(Mgr::Player())
void GivePlayerPlugin(std::string_view pluginId);
void AddPlayerEnergy(std::int64_t x);  // SetEnergyChange on the current player's energy, if any

}  // namespace ember
