// Plugin: the player's plugin inventory, a component on the player object: units held per plugin
// id, and the unlocked (buyable) plugins in first-unlock order. Not a plugin on the reactor edge
// (PluginElement_V2). Main thread; reached through the Player and PlayerHelper.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/ModelBinding.h"
#include "game/progression/PluginInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Plugin final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "Plugin";

  void UnlockPlugin(std::string_view pluginId);  // a second unlock changes nothing
  bool IsUnlocked(std::string_view pluginId) const;
  void GetPlugin(std::string_view pluginId);  // one more unit; does not unlock
  // Takes one unit; false with an engine log line when there is no entry or its count is 0.
  bool UseHadPlugin(std::string_view pluginId);
  // The entry of that id, or null; valid until the next GetPlugin or Reset.
  const PluginInfo* HavePluginsInfo(std::string_view pluginId) const;
  void Reset() override;

  const std::vector<std::string>& AllUnlockedPlugin() const { return _isUnlockedLib; }
  // Entries in the order they were first made; an entry stays until Reset.
  const std::vector<PluginInfo>& HavePluginInfos() const { return _havePluginDic; }

 private:
  PluginInfo* find(std::string_view pluginId);

  std::vector<PluginInfo> _havePluginDic;
  std::vector<std::string> _isUnlockedLib;
};

}  // namespace ember
