// Plugin_ElementRegulator: a plugin kind that fires by giving two particles to every inner cell of its row or column.

#include "game/reactor/plugins/Plugin_ElementRegulator.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_ElementRegulator::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_ElementRegulator>();
}

namespace {
constexpr std::int32_t kPerCell = 2;
}

void Plugin_ElementRegulator::OnActive(ReactionContext& reactionContext) { OnActive_ElementRegulator(reactionContext); }

void Plugin_ElementRegulator::OnActive_ElementRegulator(ReactionContext& reactionContext) {
  GiveAlongLine(reactionContext, kPerCell);
}

}  // namespace ember
