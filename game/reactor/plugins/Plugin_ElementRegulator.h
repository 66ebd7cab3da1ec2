// Plugin_ElementRegulator: a plugin kind that fires by giving two particles to every inner cell of its row or column.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_ElementRegulator final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_ElementRegulator";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnActive(ReactionContext& reactionContext) override;

 private:
  void OnActive_ElementRegulator(ReactionContext& reactionContext);
};

}  // namespace ember
