// Physics: the collider set of the current world, its start-of-frame snapshot and the box query.
// The state belongs to one world: the world's Colliders hook holds it, so it dies with the world
// and the next world starts empty.

#include "engine/physics/Physics.h"

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/detail/ColliderSet.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace eng {

namespace {
struct SnapshotBox {
  Ref<BoxCollider> collider;
  int layer;
  Vec2 min, max;
};

struct State {
  std::vector<Ref<BoxCollider>> enabled;  // enable order; a Ref, so a missed leave cannot dangle
  std::vector<SnapshotBox> snapshot;      // as the Colliders phase of this frame saw them
};

std::weak_ptr<State> g_state;

void takeSnapshot(State& s) {
  std::erase_if(s.enabled, [](const Ref<BoxCollider>& r) { return !r; });
  s.snapshot.clear();
  for (const auto& ref : s.enabled) {
    BoxCollider* c = ref.get();
    if (!c->isActiveAndEnabled()) continue;
    const Vec2 center = c->worldCenter();
    const Vec2 half = c->worldSize() * 0.5f;
    s.snapshot.push_back({ref, c->layerIndex(), center - half, center + half});
  }
}

State& state() {
  if (auto s = g_state.lock()) return *s;  // the world's hook keeps it alive
  auto s = std::make_shared<State>();
  g_state = s;
  world().addPhaseHook(Phase::Colliders, [s] { takeSnapshot(*s); });
  return *s;
}
}  // namespace

namespace detail {
void addCollider(BoxCollider* collider) {
  auto& enabled = state().enabled;
  if (std::find(enabled.begin(), enabled.end(), collider) == enabled.end()) enabled.emplace_back(collider);
}

void removeCollider(BoxCollider* collider) {
  std::erase_if(state().enabled, [collider](const Ref<BoxCollider>& r) { return !r || r == collider; });
}
}  // namespace detail

std::vector<BoxCollider*> Physics::overlapBox(Vec2 center, Vec2 size, std::string_view layer) {
  const int wanted = CollisionLayers::index(layer);
  const Vec2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  const Vec2 min = center - half, max = center + half;
  std::vector<BoxCollider*> found;
  for (const auto& box : state().snapshot) {
    if (box.layer != wanted) continue;
    if (box.min.x > max.x || min.x > box.max.x || box.min.y > max.y || min.y > box.max.y) continue;
    if (BoxCollider* c = box.collider.get()) found.push_back(c);
  }
  return found;
}

}  // namespace eng
