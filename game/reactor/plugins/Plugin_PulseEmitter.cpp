// Plugin_PulseEmitter: a plugin kind that fires by giving one particle to every inner cell of its row or column.

#include "game/reactor/plugins/Plugin_PulseEmitter.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_PulseEmitter::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_PulseEmitter>();
}

void Plugin_PulseEmitter::OnActive(ReactionContext& reactionContext) { OnActive_PulseEmitter(reactionContext); }

void Plugin_PulseEmitter::OnActive_PulseEmitter(ReactionContext& reactionContext) { GiveAlongLine(reactionContext, 1); }

}  // namespace ember
