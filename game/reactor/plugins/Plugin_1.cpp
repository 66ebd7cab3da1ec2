// Plugin_1: a plugin kind that raises the energy per split, at every layer start, by the count of
// empty piles; takes its last amount back when it is pulled out. Listens to splits, does nothing.

#include "game/reactor/plugins/Plugin_1.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/ReactionEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_1::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_1>(); }

void Plugin_1::OnAwake() { _addFissionEnergy = std::make_unique<Effect_AddFissionEnergy>(); }

void Plugin_1::OnNewLayerStart(ReactionContext& reactionContext) {
  // Re-sized every layer: the old amount comes off before the new one goes on.
  if (_addFissionEnergy->IsActive) _addFissionEnergy->DeActive();
  _addFissionEnergy->FissionEnergyChange = reactionContext.ElementZeroCount();
  _addFissionEnergy->Active();
}

void Plugin_1::OnPluginIn(ReactionContext& reactionContext) { ListenFission(); }

void Plugin_1::OnPullout(ReactionContext& reactionContext) {
  StopListeningFission();
  // A plugin taken out gives back what it still adds to every split (the clamped setter decides
  // how much comes back). A reaction's end leaves the amount in place.
  if (_addFissionEnergy && _addFissionEnergy->IsActive) _addFissionEnergy->DeActive();
}

void Plugin_1::OnFission(IEventMessage& message) {}

}  // namespace ember
