// CollisionLayers: a short list of names; a layer's index is its place in the list.

#include "engine/physics/CollisionLayers.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <vector>

namespace eng::CollisionLayers {

namespace {
// Starts with the default layer at index 0, the value a default-constructed BoxCollider holds.
// Names are only ever appended, so an index once handed out keeps its meaning.
std::vector<std::string>& layers() {
  static std::vector<std::string> names{std::string(kDefault)};
  return names;
}

// Exact, case-sensitive search; -1 means not found, which define, defined and index each test for.
int find(std::string_view name) {
  const auto& names = layers();
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}
}  // namespace

int define(std::string_view name) {
  if (name.empty()) throw UsageError("CollisionLayers::define with an empty name; give the layer a name");
  if (const int i = find(name); i >= 0) return i;
  layers().emplace_back(name);
  // The new name is last: the first layer added after the default makes the size 2 and gets index
  // 1.
  return static_cast<int>(layers().size()) - 1;
}

bool defined(std::string_view name) { return find(name) >= 0; }

int index(std::string_view name) {
  const int i = find(name);
  if (i < 0)
    throw UsageError("collision layer \"" + std::string(name) +
                     "\" is not defined; call eng::CollisionLayers::define(\"" + std::string(name) + "\") at start-up");
  return i;
}

// The reference points into the list, so a later define that adds a layer can invalidate it.
const std::string& name(int index) {
  const auto& names = layers();
  if (index < 0 || index >= static_cast<int>(names.size()))
    throw UsageError("CollisionLayers::name(" + std::to_string(index) + "): no layer has that index");
  return names[static_cast<std::size_t>(index)];
}

}  // namespace eng::CollisionLayers
