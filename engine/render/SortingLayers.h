// SortingLayers: the project's named sorting layers, bottom to top. "Default" always exists.
// Drawing order is (layer position, order within the layer, creation); see Drawable.h.
// Process-wide project settings, like the layer list of a project file; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::SortingLayers {

// Replaces the list (bottom first). Throws UsageError when "Default" is missing or a name repeats.
void define(std::vector<std::string> bottomToTop);
const std::vector<std::string>& names();
bool has(std::string_view name);
// Position in the list, 0 = drawn first. Throws UsageError for an unknown name, naming the fix.
int position(std::string_view name);
void reset();  // just "Default" (tests)

}  // namespace eng::SortingLayers
