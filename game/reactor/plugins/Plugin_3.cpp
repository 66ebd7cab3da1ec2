// Plugin_3: a plugin kind that fires by emitting as many particles as there are empty piles.

#include "game/reactor/plugins/Plugin_3.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_3::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_3>(); }

void Plugin_3::OnActive(ReactionContext& reactionContext) { Emit(reactionContext, reactionContext.ElementZeroCount()); }

}  // namespace ember
