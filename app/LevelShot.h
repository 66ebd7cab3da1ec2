// LevelShot: sets the game scene up for `emberark shot|play --level ID [--react]`: the real scene,
// a run begun, the level entered through the level manager and, on request, its reaction started,
// so the frames that follow show the reactor page and the reaction's replay.
#pragma once

#include <cstdint>
#include <string>

namespace eng {
class World;
}

namespace app {

// Throws eng::UsageError naming the level when the chapter has no level of that id.
// privateData: preferences (the consent flag) stay in memory, never the player's own.
void setUpLevelShot(eng::World& world, const std::string& levelId, bool react, std::uint32_t seed,
                    bool privateData = true);

}  // namespace app
