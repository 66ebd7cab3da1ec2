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

// Throws eng::UsageError naming the level when the chapter has no level of that id, or the page
// when no tab stands for it. privateData: preferences (the consent flag) stay in memory, never the
// player's own. page: selected through its tab before the reaction; empty: none.
void setUpLevelShot(eng::World& world, const std::string& levelId, bool react, std::uint32_t seed,
                    bool privateData = true, const std::string& page = {});
// Announces the run as lost, as the bridge does when the energy cannot pay the next planet.
void announceLoss();
// Runs frames until the display-step queue has played every step (the replay has ended), at most
// maxFrames; returns the frames run.
long long runUntilReplayEnds(eng::World& world, long long maxFrames);

}  // namespace app
