// Plugin_2: a plugin kind that adds energy equal to the count of empty piles at every layer start.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_2 final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_2";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnNewLayerStart(ReactionContext& reactionContext) override;
};

}  // namespace ember
