// Plugin_13: a plugin kind that fires by emitting the container's fire count (before this firing's increase).

#include "game/reactor/plugins/Plugin_13.h"

#include "game/progression/Energy_Overflow.h"
#include "game/progression/PlayerParts.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_13::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_13>(); }

void Plugin_13::OnActive(ReactionContext& reactionContext) {
  // The count before this firing's increase: 0 at the reaction start.
  const Energy_Overflow* container = PartsOf(reactionContext.Player).energyOverflow;
  Emit(reactionContext, container ? container->ActiveCount() : 0);
}

}  // namespace ember
