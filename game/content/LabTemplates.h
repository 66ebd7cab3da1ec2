// LabTemplates: the lab page's scene content: the "科技树" panel with the tree's parent, the
// "额外增益" boost bar, and the templates of the tree view, a node view, a line and a boost icon.
// The game scene builder registers and builds them.
#pragma once

#include <string_view>

namespace ember {

inline constexpr std::string_view kLabPage = "Prefab/Lab/LabPage";
// The shipped tree's spacing: five places in a row within the panel, as the design's three are.
inline constexpr float kTechTreeSpacePx = 340;
inline constexpr float kTechTreeRowSpacePx = 182;

void RegisterLabTemplates();

}  // namespace ember
