// Plugin: the inventory's counts and unlocks.

#include "game/progression/Plugin.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace ember {

// Keeps unlocks and held units in two separate vectors searched by id, so a plugin can be held
// without being unlocked, or unlocked without being held. Taking units lowers a count but never
// removes its entry.
void Plugin::UnlockPlugin(std::string_view pluginId) {
  if (!IsUnlocked(pluginId)) _isUnlockedLib.emplace_back(pluginId);
}

bool Plugin::IsUnlocked(std::string_view pluginId) const {
  return std::find(_isUnlockedLib.begin(), _isUnlockedLib.end(), pluginId) != _isUnlockedLib.end();
}

void Plugin::GetPlugin(std::string_view pluginId) {
  if (PluginInfo* info = find(pluginId)) {
    ++info->count;
    return;
  }
  // Growing the vector can move its entries, which invalidates pointers handed out by
  // HavePluginsInfo.
  _havePluginDic.push_back(PluginInfo{std::string(pluginId), 1});
}

bool Plugin::UseHadPlugin(std::string_view pluginId) {
  PluginInfo* info = find(pluginId);
  if (!info) {
    eng::Log::log("没有找到该插件<" + std::string(pluginId) + ">");
    return false;
  }
  // An entry outlives its last unit: a count of 1 drops to 0 on the first use, and the second use
  // ends here.
  if (info->count <= 0) {
    eng::Log::log("<" + std::string(pluginId) + ">插件数量为0");
    return false;
  }
  --info->count;
  return true;
}

const PluginInfo* Plugin::HavePluginsInfo(std::string_view pluginId) const {
  const auto it = std::find_if(_havePluginDic.begin(), _havePluginDic.end(),
                               [&](const PluginInfo& info) { return info.id == pluginId; });
  return it == _havePluginDic.end() ? nullptr : &*it;
}

PluginInfo* Plugin::find(std::string_view pluginId) { return const_cast<PluginInfo*>(HavePluginsInfo(pluginId)); }

void Plugin::Reset() {
  _havePluginDic.clear();
  _isUnlockedLib.clear();
}

}  // namespace ember
