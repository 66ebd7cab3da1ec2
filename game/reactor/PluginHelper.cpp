// PluginHelper: the seventeen kinds, listed one by one (no reflection), in the factory's order.

#include "game/reactor/PluginHelper.h"

#include "engine/core/Errors.h"

#include "game/config/Tables.h"
#include "game/framework/ConfigMgr.h"
#include "game/framework/MyLog.h"
#include "game/reactor/plugins/Plugin_1.h"
#include "game/reactor/plugins/Plugin_13.h"
#include "game/reactor/plugins/Plugin_15.h"
#include "game/reactor/plugins/Plugin_18.h"
#include "game/reactor/plugins/Plugin_2.h"
#include "game/reactor/plugins/Plugin_27.h"
#include "game/reactor/plugins/Plugin_3.h"
#include "game/reactor/plugins/Plugin_6.h"
#include "game/reactor/plugins/Plugin_ElementRegenerationCore.h"
#include "game/reactor/plugins/Plugin_ElementRegulator.h"
#include "game/reactor/plugins/Plugin_EnergyInfusionDevice.h"
#include "game/reactor/plugins/Plugin_EnergyRecycle.h"
#include "game/reactor/plugins/Plugin_NeutronDiffuser.h"
#include "game/reactor/plugins/Plugin_NeutronEmitter.h"
#include "game/reactor/plugins/Plugin_NeutronExtender.h"
#include "game/reactor/plugins/Plugin_Plug.h"
#include "game/reactor/plugins/Plugin_PulseEmitter.h"

namespace ember {

namespace {
// The record a kind falls back to when the table has none of its own.
constexpr std::string_view kFallbackRecord = "Plugin_NeutronEmitter";

// The entry keeps only a view of T::kTypeName, so that name must live as long as the prototype
// list. With no record bound, reading a prototype's Id() or values throws; MakeCopy is the call
// meant for it.
template <class T>
PluginHelper::Entry prototype() {
  return {T::kTypeName, std::make_unique<T>()};  // bare: no record, no OnAwake
}

// A kind missing from this list cannot be made by id, even if its class exists. Entries own their
// prototype through a unique_ptr and cannot be copied, so each is moved in with push_back.
std::vector<PluginHelper::Entry> makePrototypes() {
  std::vector<PluginHelper::Entry> all;
  all.push_back(prototype<Plugin_1>());
  all.push_back(prototype<Plugin_13>());
  all.push_back(prototype<Plugin_15>());
  all.push_back(prototype<Plugin_18>());
  all.push_back(prototype<Plugin_2>());
  all.push_back(prototype<Plugin_27>());
  all.push_back(prototype<Plugin_3>());
  all.push_back(prototype<Plugin_6>());
  all.push_back(prototype<Plugin_ElementRegenerationCore>());
  all.push_back(prototype<Plugin_ElementRegulator>());
  all.push_back(prototype<Plugin_EnergyInfusionDevice>());
  all.push_back(prototype<Plugin_EnergyRecycle>());
  all.push_back(prototype<Plugin_NeutronDiffuser>());
  all.push_back(prototype<Plugin_NeutronEmitter>());
  all.push_back(prototype<Plugin_NeutronExtender>());
  all.push_back(prototype<Plugin_Plug>());
  all.push_back(prototype<Plugin_PulseEmitter>());
  return all;
}
}  // namespace

const std::vector<PluginHelper::Entry>& PluginHelper::Type() {
  // Built on the first call and kept from then on. Bare prototypes need no configuration, so this
  // works before the tables are loaded; making a configured copy does not.
  static const std::vector<Entry> prototypes = makePrototypes();
  return prototypes;
}

std::shared_ptr<PluginElement_V2> PluginHelper::Copy(std::string_view id, std::string_view missingPrefix,
                                                     std::string_view missingSuffix) {
  // Compares the whole id, case included, and leaves binding and OnAwake to the kind's MakeCopy.
  for (const Entry& entry : Type())
    if (entry.first == id) return entry.second->MakeCopy();
  MyLog::Error(missingPrefix, id, missingSuffix);
  // Callers must be ready for null: an unknown id is logged, not thrown.
  return nullptr;
}

std::shared_ptr<PluginElement_V2> PluginHelper::GetPlugin(std::string_view id) {
  return Copy(id, "字典中不存在", "插件");
}

std::shared_ptr<PluginElement_V2> PluginHelper::CopyPluginElement(std::string_view id) {
  return Copy(id, "没有找到Id为", "的Plugin");
}

// Falling back changes the data, not the class: the plugin keeps its own hooks, while Id(), its
// texts and its values come from the fallback record. Code that compares Id() with the class name
// will then see a mismatch.
std::shared_ptr<const PluginElement_V2::Record> PluginHelper::RecordFor(std::string_view className) {
  const std::shared_ptr<const cfg::Tables>& tables = ConfigMgr::Instance()->Tables();
  if (!tables)
    throw eng::UsageError("PluginHelper: no configuration tables are loaded; load them before making plugins");
  const cfg::plugin::TbPlugin& table = tables->TbPlugin();
  // A record of the class's own ends the search here, with nothing logged.
  if (auto record = table.GetOrDefault(className)) return record;
  MyLog::Error("没有找到", className, "的数据配置");
  return table.Get(kFallbackRecord);  // a table without the fallback is a KeyError naming it
}

}  // namespace ember
