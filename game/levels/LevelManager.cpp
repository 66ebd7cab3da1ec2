// LevelManager: chapters, entering and leaving levels, the carried plugins.

#include "game/levels/LevelManager.h"

#include "engine/core/Log.h"

#include "game/framework/ConfigMgr.h"
#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/run/RAM.h"
#include "game/run/RunFlags.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ember {

void LevelManager::SetChapter(std::string_view chapter) {
  const auto tables = ConfigMgr::Instance()->Tables();
  auto record = tables ? tables->TbChapter().GetOrDefault(chapter) : nullptr;
  if (!record) {
    MyLog::Error("章节" + std::string(chapter) + "未找到");
    return;  // what was loaded before stays
  }
  _curChapterCfg = record;
  _levelList.clear();
  _levelDic.clear();
  for (const auto& levelRecord : record->Level) {
    auto level = std::make_shared<Level_V2>();
    level->SetConfig(levelRecord);
    _levelList.push_back(level);
    if (!_levelDic.emplace(level->Id(), level).second)
      throw std::invalid_argument("chapter " + record->ChapterID + ": the level id " + level->Id() + " is used twice");
  }
  RAM::MAX_PLANET_DEPTH = GetMaxDeep();
}

Level_V2* LevelManager::GetLevel(std::string_view levelId) const {
  if (!_curChapterCfg) {
    MyLog::Error("可能没有设置当前章节/没有找到该关卡");
    return nullptr;
  }
  const auto it = _levelDic.find(levelId);
  return it == _levelDic.end() ? nullptr : it->second.get();
}

Level_V2* LevelManager::GetLevel(int deep, int index) const {
  return GetLevel(std::to_string(deep) + "_" + std::to_string(index));
}

std::vector<Level_V2*> LevelManager::GetLevelsInDeep(int deep) const {
  std::vector<Level_V2*> levels;
  for (const auto& level : _levelList)
    if (level->Deep() == deep) levels.push_back(level.get());
  return levels;
}

int LevelManager::GetMaxDeep() const {
  int deepest = 0;
  for (const auto& level : _levelList) deepest = std::max(deepest, static_cast<int>(level->Deep()));
  return deepest;
}

void LevelManager::EnterLevel(Level_V2& level) {
  // Keep the level alive for the whole entry, whoever replaces the chapter meanwhile; a level
  // from elsewhere is held without ownership (its owner keeps it).
  std::shared_ptr<Level_V2> entering(std::shared_ptr<Level_V2>{}, &level);
  for (const auto& l : _levelList)
    if (l.get() == &level) entering = l;

  ExitLevel();
  OnBeforeEnterLevel.raise(level);  // the Player pays the cost (never below 0)
  if (RunFlags::IsGameOver) return;

  _nowLevel = entering;
  ember::Map* map = level.GenerateMap();  // a tutorial level places its plugins here
  _nowMap = map;
  PutTempPlugin();
  OnAfterLevelInit.raise(level, *map);
  EventBus::SendMessage(ReferencePool::Spawn<MapInitEvent>()->Set(map));
  EventBus::SendMessage(ReferencePool::Spawn<MapInitFinishEvent>()->Set());
}

void LevelManager::ExitLevel() {
  if (!_nowLevel) return;
  ember::Map* map = _nowMap.get();
  OnBeforeExitLevel.raise(map);
  EventBus::SendMessage(ReferencePool::Spawn<ExitMapEvent>()->Set(map));
  TempPluginBeforeExit();
  // The map and its subscriptions last until the end of this frame.
  if (map) map->ExitMap();
  _nowLevel.reset();
  _nowMap = nullptr;
}

void LevelManager::TempPluginBeforeExit() {
  _tempPluginDic.clear();
  ember::Map* map = _nowMap.get();
  if (!map) return;
  // The plugins stay in the map: no pull-out hook, no PluginEvent.
  for (const GridPos slot : ember::Map::RingOrder(map->Width(), map->Height())) {
    const MapGrid* grid = map->GetGrid(slot);
    if (grid->PlacedPlugin()) _tempPluginDic.emplace_back(slot, grid->PluginElement());
  }
}

void LevelManager::PutTempPlugin() {
  ember::Map* map = _nowMap.get();
  if (!map) return;
  // The same objects into the same slots, in the order they were remembered; an occupant (a
  // teaching plugin) is pulled out first by the map.
  for (const auto& [slot, plugin] : _tempPluginDic) map->SetPlugin(slot, plugin);
}

void LevelManager::StartClick(const std::function<void(int)>& consumeEnergyWhenClick) {
  ember::Map* map = _nowMap.get();
  if (!map) {
    eng::Log::warning("当前地图为空");
    return;
  }
  map->StartClick_V2(consumeEnergyWhenClick);
}

void LevelManager::SetPlugin(GridPos index, std::string_view pluginName) {
  if (ember::Map* map = _nowMap.get()) map->SetPlugin(index, pluginName);
}

void LevelManager::SetPlugin(GridPos index, std::shared_ptr<PluginElement_V2> p) {
  if (ember::Map* map = _nowMap.get()) map->SetPlugin(index, std::move(p));
}

void LevelManager::RemovePlugin(GridPos index) {
  if (ember::Map* map = _nowMap.get()) map->RemovePlugin(index);
}

}  // namespace ember
