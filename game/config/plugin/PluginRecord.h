// Plugin (table record): one plugin row, keyed by the plugin's class name. Not the plugin
// object placed on the reactor, which binds to this row. The rows of the kinds that read Arg1
// as a number must hold a decimal integer there; the reader refuses them otherwise.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/plugin/EActiveMode.h"
#include "game/config/plugin/ERarelity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace ember::cfg::plugin {

// Plugin kinds that parse their row's Arg1 as a decimal integer when a copy is made.
inline constexpr std::array<std::string_view, 2> kArg1IntegerPlugins{"Plugin_15", "Plugin_EnergyRecycle"};

class Plugin final : public TableRecord<Plugin> {
 public:
  static constexpr std::int32_t kTypeId = 1899274862;  // the format's __ID__

  explicit Plugin(RecordReader& reader);
  static std::shared_ptr<Plugin> DeserializePlugin(RecordReader& reader) { return std::make_shared<Plugin>(reader); }

  std::string ID;                          // a plugin class name, e.g. "Plugin_13"
  std::int32_t ReactiveValue = 0;          // share of the container's threshold
  std::int32_t RecycleValue = 0;           // energy gained when dropped
  ERarelity Rarelity = ERarelity::Common;  // (sic) stored files use this spelling
  EActiveMode ActiveMode = EActiveMode::Active;
  bool IsActiveOnce = false;
  std::string Arg1;  // decimal text for the kinds in kArg1IntegerPlugins
  std::string Arg2;
  std::string Arg3;

  static constexpr auto Fields() {
    return std::tuple{keyField("ID", &Plugin::ID),
                      field("ReactiveValue", &Plugin::ReactiveValue),
                      field("RecycleValue", &Plugin::RecycleValue),
                      field("Rarelity", &Plugin::Rarelity),
                      field("ActiveMode", &Plugin::ActiveMode),
                      field("IsActiveOnce", &Plugin::IsActiveOnce),
                      field("Arg1", &Plugin::Arg1),
                      field("Arg2", &Plugin::Arg2),
                      field("Arg3", &Plugin::Arg3)};
  }
};

}  // namespace ember::cfg::plugin
