// Plugin_6: a plugin kind that fires by giving one particle to the centre cell, whatever its slot.

#include "game/reactor/plugins/Plugin_6.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_6::MakeCopy() const { return PluginHelper::CreatePlugin<Plugin_6>(); }

void Plugin_6::OnActive(ReactionContext& reactionContext) {
  const Map* map = reactionContext.Map.get();
  if (!map) return;
  const GridPos centre{(map->Width() - 1) / 2, (map->Height() - 1) / 2};
  Give(reactionContext, centre, 1);
  Report({AddGrid(centre, 1)});
}

}  // namespace ember
