// Plugin_Plug: a plugin kind that fires by giving one particle to the cell it faces.

#include "game/reactor/plugins/Plugin_Plug.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_Plug::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_Plug>(); }

void Plugin_Plug::OnActive(ReactionContext& reactionContext) { OnActive_Plug(reactionContext); }

void Plugin_Plug::OnActive_Plug(ReactionContext& reactionContext) {
  const Map* map = reactionContext.Map.get();
  if (!map) return;
  const GridPos facing = GetPluginElementPos(*map, IndexPos);
  Give(reactionContext, facing, 1);
  Mark(reactionContext);
  Report({AddGrid(facing, 1)});
}

}  // namespace ember
