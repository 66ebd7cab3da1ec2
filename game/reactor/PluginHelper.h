// PluginHelper: the plugin factory. Keeps one bare prototype per kind, by class name, only to reach
// its MakeCopy; hands out new configured copies (record by class name, OnAwake run). Static; the
// prototypes live for the process. Main thread only.
#pragma once

#include "game/reactor/PluginElement_V2.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

class PluginHelper {
 public:
  PluginHelper() = delete;

  // A new configured copy of the kind with that class name; an unknown id logs
  // "字典中不存在<id>插件" through MyLog.Error and gives null.
  static std::shared_ptr<PluginElement_V2> GetPlugin(std::string_view id);
  // The same with the message "没有找到Id为<id>的Plugin"; nothing in the game calls it.
  static std::shared_ptr<PluginElement_V2> CopyPluginElement(std::string_view id);
  // Makes a T bound to the record whose ID is T::kTypeName (the record "Plugin_NeutronEmitter",
  // with an error line, when there is none) and runs its OnAwake.
  template <class T>
  static std::shared_ptr<T> CreatePlugin();

  static std::string GetPluginNameLocKey(std::string_view id) { return "T_" + std::string(id) + "_Name"; }
  static std::string GetPluginDescriptionLocKey(std::string_view id) { return "T_" + std::string(id) + "_Desc"; }

  // The prototypes in the factory's order (the seventeen kinds).
  using Entry = std::pair<std::string_view, std::unique_ptr<PluginElement_V2>>;
  static const std::vector<Entry>& Type();

 private:
  static std::shared_ptr<const PluginElement_V2::Record> RecordFor(std::string_view className);
  static void Awake(PluginElement_V2& plugin) { plugin.OnAwake(); }
  static std::shared_ptr<PluginElement_V2> Copy(std::string_view id, std::string_view missingPrefix,
                                                std::string_view missingSuffix);
};

template <class T>
std::shared_ptr<T> PluginHelper::CreatePlugin() {
  auto plugin = std::make_shared<T>();
  plugin->SetConfig(RecordFor(T::kTypeName));
  Awake(*plugin);
  return plugin;
}

}  // namespace ember
