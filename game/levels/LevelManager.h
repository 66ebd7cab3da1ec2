// LevelManager: the loaded chapter and its levels, the level being played with its map, and the
// plugins carried on the reactor edge from one level to the next (the same objects, by slot).
// Enters and leaves levels and forwards the start of a reaction to the current map. A component
// reached through Mgr::LevelManager(); its callbacks are raised in subscription order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/config/map/ChapterRecord.h"
#include "game/framework/GridPos.h"
#include "game/framework/ModelBinding.h"
#include "game/levels/Level_V2.h"
#include "game/run/Multicast.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

class Map;
class PluginElement_V2;

class LevelManager final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "LevelManager";
  using CarriedPlugin = std::pair<GridPos, std::shared_ptr<PluginElement_V2>>;

  // Loads the chapter's levels (an error line and no change when the table lacks it) and sets
  // the deepest planet depth.
  void SetChapter(std::string_view chapter);
  // The level of that id; null (and an error line when no chapter is loaded). Valid while the
  // chapter stays loaded.
  Level_V2* GetLevel(std::string_view levelId) const;
  // The level "<deep>_<index>"; nothing in the game calls it.
  Level_V2* GetLevel(int deep, int index) const;
  std::vector<Level_V2*> GetLevelsInDeep(int deep) const;
  int GetMaxDeep() const;

  // Leaves the current level, pays the new one's cost, stops when the game is over, builds the
  // map, puts the carried plugins back, then OnAfterLevelInit, MapInitEvent, MapInitFinishEvent.
  void EnterLevel(Level_V2& level);
  // OnBeforeExitLevel, ExitMapEvent, then remembers the placed plugins by slot (ring order) and
  // destroys the map (end of frame).
  void ExitLevel();
  // Runs the reaction on the current map; a warning and nothing else without one.
  void StartClick(const std::function<void(int)>& consumeEnergyWhenClick);
  void Clear() { _tempPluginDic.clear(); }  // the carried plugins are dropped
  void Reset() override { ExitLevel(); }

  // Forwarded to the current map; nothing without one. Nothing in the game calls them.
  void SetPlugin(GridPos index, std::string_view pluginName);
  void SetPlugin(GridPos index, std::shared_ptr<PluginElement_V2> p);
  void RemovePlugin(GridPos index);

  Level_V2* NowLevel() const { return _nowLevel.get(); }
  ember::Map* NowMap() const { return _nowMap.get(); }  // valid for the current call
  const std::vector<CarriedPlugin>& TempPlugins() const { return _tempPluginDic; }
  const std::vector<std::shared_ptr<Level_V2>>& Levels() const { return _levelList; }
  const std::shared_ptr<const cfg::map::Chapter>& CurChapter() const { return _curChapterCfg; }

  Multicast<Level_V2&> OnBeforeEnterLevel;
  Multicast<Level_V2&, ember::Map&> OnAfterLevelInit;
  Multicast<ember::Map*> OnBeforeExitLevel;  // nothing in the game subscribes

 private:
  void TempPluginBeforeExit();
  void PutTempPlugin();

  std::shared_ptr<const cfg::map::Chapter> _curChapterCfg;
  std::vector<std::shared_ptr<Level_V2>> _levelList;
  std::map<std::string, std::shared_ptr<Level_V2>, std::less<>> _levelDic;
  std::shared_ptr<Level_V2> _nowLevel;
  eng::Ref<ember::Map> _nowMap;
  std::vector<CarriedPlugin> _tempPluginDic;  // in the order added (the ring order of the exit)
};

}  // namespace ember
