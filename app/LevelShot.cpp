// LevelShot: the game scene with a level entered (and its reaction started) for a shot.

#include "app/LevelShot.h"

#include "engine/core/Errors.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"

#include "game/config/ShownText.h"
#include "game/content/GameScene.h"
#include "game/flow/RunStart.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/levels/LevelManager.h"
#include "game/platform/PrivacyPanel.h"
#include "game/player/PlayerHelper.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RunFlags.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/reactor/SimUI_Button_StartLinkButton.h"
#include "game/ui/AnimationTimelineController.h"

#include <string>

namespace app {

namespace {
constexpr int kMapStartFrames = 3;  // the new map starts (and builds its plugin ring) before a reaction

// As the player does: through the page's tab.
void selectPage(const std::string& page) {
  auto* tab = ember::SimUI_Button_TopRoomSelector::Of(page);
  if (!tab) {
    std::string known;
    if (const ember::RuntimeDataMgr* data = ember::RuntimeDataMgr::Instance())
      for (const auto& [name, _] : data->Pages) known += (known.empty() ? "" : ", ") + name;
    throw eng::UsageError("no page \"" + page + "\" has a tab; give one of " + known);
  }
  tab->OnSelect();
}

bool replayRunning() {
  const auto* queue = ember::AnimationTimelineController::Instance();
  return queue && (queue->IsAnimationRunning() || queue->WaitingCount() > 0);
}
}  // namespace

void setUpLevelShot(eng::World& world, const std::string& levelId, bool react, std::uint32_t seed, bool privateData,
                    const std::string& page, bool agreed) {
  if (privateData) eng::Prefs::keepInMemory(true);  // no file: a killed shot leaves nothing behind
  if (agreed) eng::Prefs::setInt(ember::PrivacyPanel::_privacyKey, 1);

  // By its index, so the lose page's restart can reload it; without the menu and the story, as a
  // run some travels in.
  ember::RegisterGameScene([] {
    ember::GameSceneSettings settings = ember::LoadGameSceneSettings();
    settings.mainMenu = false;
    return settings;
  });
  world.loadSceneNow(ember::kGameSceneIndex);
  world.runFrame();  // GameMain loads the tables; the grid manager builds the grid
  world.runFrame();  // the cell views start and subscribe
  ember::RunStart::StartRun(seed);
  ember::LevelManager* levels = ember::Mgr::LevelManager().As<ember::LevelManager>();
  ember::Level_V2* level = levels ? levels->GetLevel(levelId) : nullptr;
  if (!level)
    throw eng::UsageError("no level " + ember::cfg::shownText(levelId) +
                          " in the chapter; give a LevelID of map_tbchapter");
  levels->EnterLevel(*level);
  for (int i = 0; i < kMapStartFrames; ++i) world.runFrame();
  if (!page.empty()) selectPage(page);
  if (!react) return;
  // On the reactor page, as the player starts it: the button's title and replay mark follow.
  auto* button = eng::findComponent<ember::SimUI_Button_StartLinkButton>();
  const auto* current = ember::SimUI_Button_TopRoomSelector::Current();
  const bool onReactor = current && current->ToWhichPage == ember::RAM::ENGINEROOMPAGE;
  if (button && onReactor)
    button->OnClick();
  else
    ember::PlayerHelper::StartLink();
}

void announceLoss() {
  ember::RunFlags::IsGameOver = true;
  ember::EventBus::SendMessage(ember::ReferencePool::Spawn<ember::GameOverEvent>());
}

long long runUntilReplayEnds(eng::World& world, long long maxFrames) {
  long long n = 0;
  for (; n < maxFrames && replayRunning(); ++n) world.runFrame();
  return n;
}

}  // namespace app
