// Plugin_EnergyRecycle: a plugin kind that adds Arg1 energy on every split.

#include "game/reactor/plugins/Plugin_EnergyRecycle.h"

#include "game/progression/PlayerParts.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/ReactionEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_EnergyRecycle::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_EnergyRecycle>();
}

// Read once here, so OnFission adds a stored number without going back to the record.
void Plugin_EnergyRecycle::OnAwake() { arg1 = Arg1AsInt(); }

void Plugin_EnergyRecycle::OnPluginIn(ReactionContext& reactionContext) { ListenFission(); }

// Ends the listening begun in OnPluginIn; energy already added stays with the player.
void Plugin_EnergyRecycle::OnPullout(ReactionContext& reactionContext) { StopListeningFission(); }

void Plugin_EnergyRecycle::OnFission(IEventMessage& message) {
  if (message.EventId() != EventIdOf<Evt_Trigger_Fission>()) return;
  // The message's fields are not read, so the pile's size does not matter: with arg1 at 3, a split
  // of 4 and one of 9 both add 3.
  AddPlayerEnergy(arg1);
}

}  // namespace ember
