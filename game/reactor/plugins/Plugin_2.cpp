// Plugin_2: a plugin kind that adds energy equal to the count of empty piles at every layer start.

#include "game/reactor/plugins/Plugin_2.h"

#include "game/progression/PlayerParts.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_2::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_2>(); }

void Plugin_2::OnNewLayerStart(ReactionContext& reactionContext) {
  AddPlayerEnergy(reactionContext.ElementZeroCount());
}

}  // namespace ember
