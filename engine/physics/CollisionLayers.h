// CollisionLayers: the named collision layers, process-wide (like project settings, they outlive
// scenes and worlds). A layer must be defined before a collider or a query names it, so that a
// misspelt name fails at once instead of finding nothing. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace eng::CollisionLayers {

inline constexpr std::string_view kDefault = "Default";  // always defined; a new collider's layer

// Defines a layer (idempotent) and returns its index. Throws UsageError for an empty name.
int define(std::string_view name);
bool defined(std::string_view name);
// Index of a defined layer; throws UsageError naming the fix when it is not defined.
int index(std::string_view name);
// Name of a layer index; throws UsageError for an index no layer has.
const std::string& name(int index);

}  // namespace eng::CollisionLayers
