// The touch cursor of the in-world screens ("Prefab/Cursor"): a ring that follows the finger, with
// the number box that shows a cell's pile, on the "Cursor" collision layer the controls query.
#pragma once

#include <string_view>

namespace ember {

inline constexpr std::string_view kCursorTemplate = "Prefab/Cursor";

void RegisterCursorTemplate();

}  // namespace ember
