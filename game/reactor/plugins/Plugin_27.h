// Plugin_27: a plugin kind that adds energy equal to a split pile's count when it held 5 or more.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_27 final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_27";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnPluginIn(ReactionContext& reactionContext) override;  // starts listening to splits ...
  void OnPullout(ReactionContext& reactionContext) override;   // ... and stops
  void OnFission(IEventMessage& message) override;
};

}  // namespace ember
