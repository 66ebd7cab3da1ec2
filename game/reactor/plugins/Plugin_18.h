// Plugin_18: a plugin kind that emits 42 particles on the reaction's 42nd split.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_18 final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_18";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnPluginIn(ReactionContext& reactionContext) override;  // starts listening to splits ...
  void OnPullout(ReactionContext& reactionContext) override;   // ... and stops
  void OnFission(IEventMessage& message) override;
};

}  // namespace ember
