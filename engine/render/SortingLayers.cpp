// SortingLayers: the ordered list of layer names.

#include "engine/render/SortingLayers.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace eng::SortingLayers {

namespace {
// Keeps one list of layer names in a function-local static that starts as just "Default". A new
// list is checked in full before it replaces the old one, and lookups search it from the front, so
// a name's index is its layer.
std::vector<std::string>& layers() {
  static std::vector<std::string> list{"Default"};
  return list;
}
}  // namespace

void define(std::vector<std::string> bottomToTop) {
  if (std::find(bottomToTop.begin(), bottomToTop.end(), "Default") == bottomToTop.end())
    throw UsageError("SortingLayers::define without \"Default\"; every list keeps the Default layer");
  for (std::size_t i = 0; i < bottomToTop.size(); ++i)
    if (std::find(bottomToTop.begin() + static_cast<std::ptrdiff_t>(i) + 1, bottomToTop.end(), bottomToTop[i]) !=
        bottomToTop.end())
      throw UsageError("SortingLayers::define: \"" + bottomToTop[i] + "\" appears twice");
  // Reached only when both checks pass, so a throwing call leaves the previous list in force.
  layers() = std::move(bottomToTop);
}

// Refers to the live list: a later define or reset changes what the caller sees.
const std::vector<std::string>& names() { return layers(); }

bool has(std::string_view name) { return std::find(layers().begin(), layers().end(), name) != layers().end(); }

int position(std::string_view name) {
  const auto& l = layers();
  auto it = std::find(l.begin(), l.end(), name);
  if (it == l.end())
    throw UsageError("sorting layer \"" + std::string(name) +
                     "\" is not defined; add it with eng::SortingLayers::define");
  return static_cast<int>(it - l.begin());
}

void reset() { layers() = {"Default"}; }

}  // namespace eng::SortingLayers
