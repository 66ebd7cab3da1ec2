// buildDrawList: sort the drawables, let each emit, put the post pass between the stages.

#include "engine/render/DrawListBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Palette.h"
#include "engine/render/PostPass.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <exception>
#include <tuple>

namespace eng {

namespace {
// A layer dropped from the list after a drawable chose it draws with the Default layer.
int layerPosition(const Drawable& d) {
  return SortingLayers::has(d.sortingLayer()) ? SortingLayers::position(d.sortingLayer())
                                              : SortingLayers::position("Default");
}

// An exception from one drawable is logged and the frame goes on with the next. The source is set
// before emit so that it names this object and not the previous one.
void emitGuarded(const Drawable& d, DrawContext& ctx) {
  ctx.setSource(&d.object());
  try {
    d.emit(ctx);
  } catch (const std::exception& e) {
    Log::exception(e, std::string(d.typeName()) + ".emit on \"" + d.object().name() + "\" (Draw)");
  }
}
}  // namespace

std::vector<const Drawable*> drawOrder(World& world) {
  struct Keyed {
    // Compared from left to right: stage, layer position, sorting order, creation number. An order
    // of 5 in an earlier layer therefore still draws before an order of -1 in a later one. The
    // creation number settles ties, which std::sort alone would leave in no fixed order.
    std::tuple<int, int, int, std::uint64_t> key;
    const Drawable* drawable;
  };
  std::vector<Keyed> keyed;
  for (Drawable* d : world.findComponents<Drawable>())
    if (d->enabled())
      keyed.push_back({{static_cast<int>(d->stage()), layerPosition(*d), d->sortingOrder, d->creationNumber()}, d});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  std::vector<const Drawable*> out;
  out.reserve(keyed.size());
  for (const auto& k : keyed) out.push_back(k.drawable);
  return out;
}

// Walks the sorted drawables once with a single iterator: the World stage first, then the camera's
// post pass, then the remaining stages. This relies on drawOrder placing the World stage ahead of
// the others.
DrawList buildDrawList(World& world, Vec2 screenSize) {
  DrawList list;
  list.size = screenSize;
  const Camera* camera = Camera::main();
  list.background = camera ? camera->background : Palette::background;
  DrawContext ctx(camera, screenSize, list);
  const auto order = drawOrder(world);
  auto it = order.begin();
  // The iterator advances even without a camera, so world drawables are skipped here and do not
  // fall through to the last loop.
  for (; it != order.end() && (*it)->stage() == DrawStage::World; ++it)
    if (camera) emitGuarded(**it, ctx);  // no camera: nothing of the world is seen
  // Emitted after the world and before the later stages, so those are drawn on top of the pass.
  if (camera && camera->postMaterial) {
    ctx.setSource(&camera->object());
    try {
      PostPass::emit(*camera->postMaterial, ctx);
    } catch (const std::exception& e) {
      Log::exception(e, "post pass of the camera on \"" + camera->object().name() + "\" (Draw)");
    }
  }
  // These stages are emitted with or without a camera.
  for (; it != order.end(); ++it) emitGuarded(**it, ctx);
  return list;
}

}  // namespace eng
