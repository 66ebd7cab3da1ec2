// Plugin_NeutronDiffuser: a plugin kind that fires by giving one particle to every pile of the map that holds
// exactly 3.

#include "game/reactor/plugins/Plugin_NeutronDiffuser.h"

#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_NeutronDiffuser::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_NeutronDiffuser>();
}

namespace {
constexpr std::int32_t kTarget = 3;  // piles one short of splitting
}

void Plugin_NeutronDiffuser::OnActive(ReactionContext& reactionContext) { OnActive_NeutronDiffuser(reactionContext); }

void Plugin_NeutronDiffuser::OnActive_NeutronDiffuser(ReactionContext& reactionContext) {
  const Map* map = reactionContext.Map.get();
  if (!map) return;
  std::vector<AddGrid>& given = NewReport();
  for (int x = 0; x < map->Width(); ++x) {
    for (int y = 0; y < map->Height(); ++y) {
      const Element* e = map->GetElement({x, y});
      if (!e || e->Value() != kTarget) continue;
      Give(reactionContext, {x, y}, 1);
      Mark(reactionContext);
      given.emplace_back(GridPos{x, y}, 1);
    }
  }
  Report(given);
}

}  // namespace ember
