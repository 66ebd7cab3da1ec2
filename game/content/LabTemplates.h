// LabTemplates: the lab page's scene content: the "科技树" panel with the tree's parent, the
// "额外增益" boost bar, and the templates of the tree view, a node view, a line and a boost icon.
// The game scene builder registers and builds them.
#pragma once

#include <string_view>

namespace ember {

inline constexpr std::string_view kLabPage = "Prefab/Lab/LabPage";
// Grid spacing of the tree, layout pixels: the shipped three by three as the design lays it out.
inline constexpr float kTechTreeSpacePx = 544;
inline constexpr float kTechTreeRowSpacePx = 182;
inline constexpr float kTechTreeNodePx = 135;  // a node view's width and height
inline constexpr float kTechTreePanelWidthPx = 1671;
inline constexpr float kTechTreePanelHeightPx = 590;

void RegisterLabTemplates();

}  // namespace ember
