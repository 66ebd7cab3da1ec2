// Plugin_NeutronEmitter: a plugin kind that fires by emitting one particle.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_NeutronEmitter final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_NeutronEmitter";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnActive(ReactionContext& reactionContext) override;

 private:
  void OnActive_NeutronEmitter(ReactionContext& reactionContext);
};

}  // namespace ember
