// Plugin_NeutronExtender: a plugin kind that fires by doubling every pile of its row or column (no move messages).

#include "game/reactor/plugins/Plugin_NeutronExtender.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

// Firing fills the shared member _innerLine with the cells that InnerLine picks for this plugin's
// slot, then multiplies them one by one through the map and reports them together at the end.
// Without a map nothing happens.
std::shared_ptr<PluginElement_V2> Plugin_NeutronExtender::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_NeutronExtender>();
}

namespace {
constexpr std::int32_t kFactor = 2;
}

void Plugin_NeutronExtender::OnActive(ReactionContext& reactionContext) { OnActive_NeutronExtender(reactionContext); }

void Plugin_NeutronExtender::OnActive_NeutronExtender(ReactionContext& reactionContext) {
  Map* map = reactionContext.Map.get();
  if (!map) return;
  InnerLine(*map, IndexPos, _innerLine);
  std::vector<AddGrid>& given = NewReport();
  for (const GridPos& cell : _innerLine) {
    // The report carries the amount the map returns, not the factor, and a cell is marked and
    // listed even when that amount is 0.
    const std::int32_t gain = map->MulFusionOneGrid_V2(IndexPos, cell, kFactor);
    Mark(reactionContext);
    given.emplace_back(cell, gain);
  }
  Report(given);
}

}  // namespace ember
