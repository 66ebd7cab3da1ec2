// Plugin_15: a plugin kind that adds Arg1 to the energy container for every split in its own row or column.

#include "game/reactor/plugins/Plugin_15.h"

#include "game/progression/Energy_Overflow.h"
#include "game/progression/PlayerParts.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/ReactionEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_15::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_15>(); }

void Plugin_15::OnAwake() { _arg1 = Arg1AsInt(); }

void Plugin_15::OnPluginIn(ReactionContext& reactionContext) { ListenFission(); }

void Plugin_15::OnPullout(ReactionContext& reactionContext) { StopListeningFission(); }

void Plugin_15::OnFission(IEventMessage& message) {
  if (message.EventId() != EventIdOf<Evt_Trigger_Fission>()) return;
  auto& fission = static_cast<Evt_Trigger_Fission&>(message);
  if (!fission.Element || !fission.Context) return;
  const GridPos at = fission.Element->IndexPos;
  if (at.x != IndexPos.x && at.y != IndexPos.y) return;  // in effect: its own row or column
  Energy_Overflow* container = PartsOf(fission.Context->Player).energyOverflow;
  // Straight into the container: no overflow flag and no message.
  if (container) container->SetValue(static_cast<std::int64_t>(container->Value()) + _arg1);
}

}  // namespace ember
