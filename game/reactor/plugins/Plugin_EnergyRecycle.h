// Plugin_EnergyRecycle: a plugin kind that adds Arg1 energy on every split.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_EnergyRecycle final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_EnergyRecycle";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnAwake() override;
  void OnPluginIn(ReactionContext& reactionContext) override;  // starts listening to splits ...
  void OnPullout(ReactionContext& reactionContext) override;   // ... and stops
  void OnFission(IEventMessage& message) override;

 private:
  std::int32_t arg1 = 0;  // the record's Arg1, read when the copy is made
};

}  // namespace ember
