// Plugin_ElementRegenerationCore: a plugin kind that fires by giving one particle to every pile of its line that holds
// 2 or fewer.

#include "game/reactor/plugins/Plugin_ElementRegenerationCore.h"

#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_ElementRegenerationCore::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_ElementRegenerationCore>();
}

namespace {
constexpr std::int32_t kMostRegenerated = 2;  // piles above it are left alone
}

void Plugin_ElementRegenerationCore::OnActive(ReactionContext& reactionContext) {
  OnActive_ElementRegenerationCore(reactionContext);
}

void Plugin_ElementRegenerationCore::OnActive_ElementRegenerationCore(ReactionContext& reactionContext) {
  const Map* map = reactionContext.Map.get();
  if (!map) return;
  std::vector<AddGrid>& given = NewReport();
  for (const GridPos& cell : GetRowOrColumn(*map, IndexPos)) {
    const Element* e = map->GetElement(cell);
    if (!e || e->Value() > kMostRegenerated) continue;
    Give(reactionContext, cell, 1);
    given.emplace_back(cell, 1);
  }
  _tempRowOrColumn.clear();
  Report(given);
}

}  // namespace ember
