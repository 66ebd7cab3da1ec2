// BridgeTemplates: the bridge page's scene content: the planet viewport with its corner marks, the
// card parent, the "搜索" and "跃迁 »" buttons, the travel and shooting sequences, and the templates
// of a planet card and of one composition row. The game scene builder registers and builds them.
#pragma once

#include <string_view>

namespace eng {
class Object;
}

namespace ember {

inline constexpr std::string_view kBridgePage = "Prefab/Bridge/BridgePage";
inline constexpr std::string_view kPlanetCard = "Prefab/Bridge/PlanetCard";
inline constexpr std::string_view kContentRatioRow = "Prefab/Bridge/ContentRatio";

void RegisterBridgeTemplates();

}  // namespace ember
