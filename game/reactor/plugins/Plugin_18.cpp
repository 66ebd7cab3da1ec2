// Plugin_18: a plugin kind that emits 42 particles on the reaction's 42nd split.

#include "game/reactor/plugins/Plugin_18.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/ReactionEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_18::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_18>(); }

namespace {
constexpr std::int32_t kMagicSplit = 42;  // the split it waits for, and the particles it gives
}

void Plugin_18::OnPluginIn(ReactionContext& reactionContext) { ListenFission(); }

void Plugin_18::OnPullout(ReactionContext& reactionContext) { StopListeningFission(); }

void Plugin_18::OnFission(IEventMessage& message) {
  if (message.EventId() != EventIdOf<Evt_Trigger_Fission>()) return;
  auto& fission = static_cast<Evt_Trigger_Fission&>(message);
  if (!fission.Context || fission.Context->FissionCount() != kMagicSplit) return;
  Emit(*fission.Context, kMagicSplit);
}

}  // namespace ember
