// Plugin_1: a plugin kind that raises the energy per split, at every layer start, by the count of
// empty piles; takes its last amount back when it is pulled out. Listens to splits, does nothing.
// Made by PluginHelper; placed in an edge slot of a Map. Main thread only.
#pragma once

#include "game/framework/RegisterAttribute.h"
#include "game/progression/Effect_AddFissionEnergy.h"
#include "game/reactor/PluginElement_V2.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Plugin_1 final : public PluginElement_V2 {
 public:
  static constexpr std::string_view kTypeName = "Plugin_1";
  static constexpr RegisterAttribute kRegister{"Plugin"};
  std::shared_ptr<PluginElement_V2> MakeCopy() const override;

 protected:
  void OnAwake() override;
  void OnNewLayerStart(ReactionContext& reactionContext) override;
  void OnPluginIn(ReactionContext& reactionContext) override;  // starts listening to splits ...
  void OnPullout(ReactionContext& reactionContext) override;   // ... and stops
  void OnFission(IEventMessage& message) override;

 private:
  std::unique_ptr<Effect_AddFissionEnergy> _addFissionEnergy;  // made when the copy is made
};

}  // namespace ember
