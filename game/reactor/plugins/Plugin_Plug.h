// Plugin_Plug: a plugin kind that fires by giving one particle to the cell it faces.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_Plug final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_Plug";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnActive(ReactionContext& reactionContext) override;

 private:
  void OnActive_Plug(ReactionContext& reactionContext);
};

}  // namespace ember
