// Plugin_NeutronEmitter: a plugin kind that fires by emitting one particle.

#include "game/reactor/plugins/Plugin_NeutronEmitter.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_NeutronEmitter::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_NeutronEmitter>();
}

void Plugin_NeutronEmitter::OnActive(ReactionContext& reactionContext) { OnActive_NeutronEmitter(reactionContext); }

void Plugin_NeutronEmitter::OnActive_NeutronEmitter(ReactionContext& reactionContext) { Emit(reactionContext, 1); }

}  // namespace ember
