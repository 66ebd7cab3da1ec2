// Item record: the upgrade link resolves through the set, which this header cannot include.

#include "game/config/sample/Item.h"

#include "game/config/Tables.h"

namespace ember::cfg::sample {

void Item::ResolveRef(const Tables& tables) { UpgradeToItemId_Ref = tables.TbItem().GetOrDefault(UpgradeToItemId); }

}  // namespace ember::cfg::sample
