// Effect_GainPluginOfRarity: one random plugin of a rarity, drawn with the seeded generator.

#include "game/progression/Effect_GainPluginOfRarity.h"

#include "game/framework/ConfigMgr.h"
#include "game/framework/MathUtils.h"
#include "game/progression/PlayerParts.h"

#include <string>
#include <vector>

namespace ember {

void Effect_GainPluginOfRarity::OnActive() {
  const auto& tables = ConfigMgr::Instance()->Tables();
  if (!tables) return;           // no tables loaded: no plugin to draw from
  std::vector<std::string> ids;  // in the plugin table's record order
  for (const auto& record : tables->TbPlugin().DataList())
    if (record->Rarelity == _rarelity) ids.push_back(record->ID);
  if (ids.empty()) return;
  const int index = MathUtils::GetRandom(0, static_cast<int>(ids.size()));
  GivePlayerPlugin(ids.at(static_cast<std::size_t>(index)));
}

}  // namespace ember
