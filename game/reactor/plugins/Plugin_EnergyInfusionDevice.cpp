// Plugin_EnergyInfusionDevice: a plugin kind that fires by giving two particles to the far end of its line.

#include "game/reactor/plugins/Plugin_EnergyInfusionDevice.h"

#include "game/reactor/Map.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/PluginEvents.h"

#include <vector>

namespace ember {

std::shared_ptr<PluginElement_V2> Plugin_EnergyInfusionDevice::MakeCopy() const {
  return PluginHelper::CreatePlugin<Plugin_EnergyInfusionDevice>();
}

namespace {
constexpr std::int32_t kGiven = 2;
}

void Plugin_EnergyInfusionDevice::OnActive(ReactionContext& reactionContext) {
  OnActive_EnergyInfusionDevice(reactionContext);
}

void Plugin_EnergyInfusionDevice::OnActive_EnergyInfusionDevice(ReactionContext& reactionContext) {
  const Map* map = reactionContext.Map.get();
  if (!map) return;
  const std::vector<GridPos>& line = GetRowOrColumn(*map, IndexPos);
  // An empty line has no last cell and back() on it would be undefined, so the firing ends here
  // with nothing given or reported.
  if (line.empty()) return;
  // Taken by value before the clear below: line is only a reference, and a reference to its last
  // cell could dangle once the list is emptied.
  const GridPos farEnd = line.back();
  _tempRowOrColumn.clear();
  Give(reactionContext, farEnd, kGiven);
  Report({AddGrid(farEnd, kGiven)});
}

}  // namespace ember
