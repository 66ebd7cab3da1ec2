// Plugin_27: a plugin kind that adds energy equal to a split pile's count when it held 5 or more.

#include "game/reactor/plugins/Plugin_27.h"

#include "game/progression/PlayerParts.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/ReactionEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_27::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_27>(); }

namespace {
constexpr std::int32_t kLeastPile = 5;  // smaller splits pay nothing
}

void Plugin_27::OnPluginIn(ReactionContext& reactionContext) { ListenFission(); }

void Plugin_27::OnPullout(ReactionContext& reactionContext) { StopListeningFission(); }

void Plugin_27::OnFission(IEventMessage& message) {
  if (message.EventId() != EventIdOf<Evt_Trigger_Fission>()) return;
  const auto& fission = static_cast<const Evt_Trigger_Fission&>(message);
  if (fission.PreValue >= kLeastPile) AddPlayerEnergy(fission.PreValue);
}

}  // namespace ember
