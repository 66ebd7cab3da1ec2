// LevelShot: the game scene with a level entered (and its reaction started) for a shot.

#include "app/LevelShot.h"

#include "engine/core/Errors.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"

#include "game/config/ShownText.h"
#include "game/content/GameScene.h"
#include "game/flow/RunStart.h"
#include "game/levels/LevelManager.h"
#include "game/progression/PlayerHelper.h"
#include "game/run/Mgr.h"

#include <string>

namespace app {

namespace {
constexpr int kMapStartFrames = 3;  // the new map starts (and builds its plugin ring) before a reaction
}  // namespace

void setUpLevelShot(eng::World& world, const std::string& levelId, bool react, std::uint32_t seed, bool privateData) {
  if (privateData) eng::Prefs::keepInMemory(true);  // no file: a killed shot leaves nothing behind

  world.batch([] { ember::BuildGameScene(ember::LoadGameSceneSettings()); });
  world.runFrame();  // GameMain loads the tables; the grid manager builds the grid
  world.runFrame();  // the cell views start and subscribe
  ember::RunStart::StartRun(seed);
  ember::LevelManager* levels = ember::Mgr::LevelManager();
  ember::Level_V2* level = levels ? levels->GetLevel(levelId) : nullptr;
  if (!level)
    throw eng::UsageError("no level " + ember::cfg::shownText(levelId) +
                          " in the chapter; give a LevelID of map_tbchapter");
  levels->EnterLevel(*level);
  for (int i = 0; i < kMapStartFrames; ++i) world.runFrame();
  if (react) ember::PlayerHelper::StartLink();
}

}  // namespace app
