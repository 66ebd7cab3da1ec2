// Test: the debug operations and time keys.

#include "game/screens/shell/Test.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/feedback/TimeScaler.h"

#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/run/Mgr.h"

namespace ember::Gameplay::Test {

namespace {
// Lets a debug scene set plugins, enter or leave levels, reload the scene, send a map-finished
// message and change the speed of time. The operations take their input from the component's
// public fields. Pause and the keys share setScale, which gives no duration, only untilNext.
void setScale(double scale) { eng::TimeScaler::raise({.scale = scale, .untilNext = true}); }
}  // namespace

void Test::AddPlugin() { PlayerHelper::SetPlugin(addPluginIndex, pluginName); }

// A missing LevelManager and an unknown level name end in the same log line, and no level is
// entered.
void Test::EnterLevel() {
  LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
  Level_V2* level = levels ? levels->GetLevel(enterLevelName) : nullptr;
  if (level)
    levels->EnterLevel(*level);
  else
    MyLog::Error("调试：没有关卡 ", enterLevelName);
}

void Test::ExitNowLevel() {
  if (LevelManager* levels = Mgr::LevelManager().As<LevelManager>()) levels->ExitLevel();
}

void Test::Reload() { eng::world().requestSceneLoad(eng::world().currentScene()); }

void Test::Pause() { setScale(0); }

void Test::Send() { EventBus::SendMessage(ReferencePool::Spawn<MapInitFinishEvent>()); }

void Test::onUpdate() {
  // The checks are independent and run in order: with X and V down in one frame, 0.1 is raised
  // last.
  if (eng::Input::keyDown("x")) setScale(5);
  if (eng::Input::keyDown("c")) setScale(1);
  if (eng::Input::keyDown("v")) setScale(0.1);
}

}  // namespace ember::Gameplay::Test
