// PlayerHelper: the player's entry points.

#include "game/player/PlayerHelper.h"

#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/progression/Plugin.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/PluginHelper.h"
#include "game/run/Mgr.h"

#include <string>

namespace ember {
namespace {

// Looked up afresh on each call and null when either the player or its inventory is missing, so
// callers test one pointer for both cases.
ember::Plugin* inventory() {
  ember::Player* player = Mgr::Player().As<ember::Player>();
  return player ? player->Plugin() : nullptr;
}

ember::Energy* energy() {
  ember::Player* player = Mgr::Player().As<ember::Player>();
  return player ? player->Energy() : nullptr;
}

std::string describe(GridPos p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The current map when the position lies on it; otherwise null after a log line, so that a
// refused move never touches the inventory (a unit would be lost, or cells read past the map).
ember::Map* mapFor(GridPos index, std::string_view what) {
  // No level manager and no current map are treated alike: both leave the pointer null and end in
  // the first warning.
  ember::LevelManager* levels = Mgr::LevelManager().As<ember::LevelManager>();
  ember::Map* map = levels ? levels->NowMap() : nullptr;
  if (!map) {
    MyLog::Warning("当前没有地图，无法" + std::string(what) + describe(index) + "的插件");
    return nullptr;
  }
  if (!map->IsInRange(index)) {
    MyLog::Warning("位置" + describe(index) + "不在地图内，无法" + std::string(what) + "插件");
    return nullptr;
  }
  return map;
}

}  // namespace

ember::Player* PlayerHelper::Player() {
  // A Ref whose component is gone tests false, so a new scene's player replaces the old one here.
  // The other entry points ask Mgr directly and do not use this cache.
  if (!_player) _player = Mgr::Player().As<ember::Player>();
  return _player.get();
}

void PlayerHelper::SetSpaceShip(std::string_view spaceship) {
  if (ember::Player* player = Mgr::Player().As<ember::Player>()) player->SetSpaceship(spaceship);
}

void PlayerHelper::UnlockPlugin(std::string_view pluginId) {
  if (ember::Plugin* plugins = inventory()) plugins->UnlockPlugin(pluginId);
}

void PlayerHelper::PurchasePlugin(std::string_view pluginId) {
  ember::Plugin* plugins = inventory();
  // A locked plugin ends the purchase before anything is paid or added.
  if (!plugins || !plugins->IsUnlocked(pluginId)) return;
  // The copy serves just to read the price and is then dropped; the unit itself is added by
  // GetPlugin on the inventory below.
  const auto copy = PluginHelper::GetPlugin(pluginId);  // logs when no plugin class has that id
  if (!copy) return;
  if (ember::Energy* e = energy()) e->SetEnergyChange(-std::int64_t{copy->PurchaseCostEnergy()});
  plugins->GetPlugin(pluginId);
}

// Unlocking must come first, because PurchasePlugin returns early for a locked plugin. The message
// goes last, so its listeners run after the inventory work.
void PlayerHelper::GainPlugin(std::string_view pluginId) {
  UnlockPlugin(pluginId);
  PurchasePlugin(pluginId);
  EventBus::SendMessage(ReferencePool::Spawn<Evt_GainNewPlugin>()->Set(pluginId));
}

bool PlayerHelper::SetPlugin(GridPos index, std::string_view pluginName) {
  ember::Map* map = mapFor(index, "放置");
  if (!map) return false;
  ember::Plugin* plugins = inventory();
  // UseHadPlugin both checks for a unit and takes it, so it stands after the map check and
  // directly before the placement.
  if (!plugins || !plugins->UseHadPlugin(pluginName)) return false;
  map->SetPlugin(index, pluginName);
  return true;
}

void PlayerHelper::RemovePlugin(GridPos index) {
  if (ember::Map* map = mapFor(index, "移除")) map->RemovePlugin(index);
}

bool PlayerHelper::DropPlugin(std::string_view pluginId) {
  ember::Plugin* plugins = inventory();
  // Taking the unit is also the test for having one, so it precedes the payment.
  if (!plugins || !plugins->UseHadPlugin(pluginId)) return false;  // nothing taken, nothing paid
  const auto copy = PluginHelper::GetPlugin(pluginId);
  if (copy)
    if (ember::Energy* e = energy()) e->SetEnergyChange(copy->RecycleValue());
  // True reports the unit taken, even if no copy could be made and nothing was paid.
  return true;
}

void PlayerHelper::StartLink() {
  ember::Player* player = Mgr::Player().As<ember::Player>();
  // With no step left the reaction is not started and the counter stays as it is.
  if (!player || !player->HasStep()) return;
  if (ember::LevelManager* levels = Mgr::LevelManager().As<ember::LevelManager>()) {
    // The link cost is handed to a callback that charges nothing.
    static const std::function<void(int)> kChargeNothing = [](int) {};
    levels->StartClick(kChargeNothing);
  }
  // Spent after StartClick has returned, so on the last step HaveNoneStepRemainEvent is sent after
  // that call, not before it.
  player->ConsumeStep();
}

void PlayerHelper::AddEnergy(std::int64_t x) {
  if (ember::Energy* e = energy()) e->SetEnergyChange(x);
}

std::vector<std::string> PlayerHelper::GetAllUnlockedPlugin() {
  ember::Plugin* plugins = inventory();
  // Without an inventory the caller gets an empty list, the same as when nothing is unlocked.
  return plugins ? plugins->AllUnlockedPlugin() : std::vector<std::string>{};
}

}  // namespace ember
