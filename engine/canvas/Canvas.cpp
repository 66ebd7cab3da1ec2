// Canvas: root placement, the tree walk shared by drawing and raycasts, and the router's turn.

#include "engine/canvas/Canvas.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/detail/PointerRouter.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>

namespace eng {

namespace {

void walk(const Object* o, std::optional<Rect> clip, std::vector<Canvas::Entry>& out) {
  if (!o->activeSelf()) return;
  if (auto* mask = o->getComponent<RectMask>(); mask && mask->enabled()) {
    if (auto* r = o->getComponent<RectTransform>()) clip = clip ? intersect(*clip, r->screenRect()) : r->screenRect();
  }
  for (const auto& c : o->components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && !g->pendingDestroy())
      out.push_back({g, clip});
  for (const Object* child : o->children()) walk(child, clip, out);
}

// Every Canvas alive, in construction order: a walk over all of the world's components per frame
// would cost more than the canvas's own work in a busy scene.
std::vector<Canvas*>& liveCanvases() {
  static std::vector<Canvas*> all;
  return all;
}

// Active and enabled canvases, bottom first.
std::vector<Canvas*> canvasesInOrder() {
  std::vector<Canvas*> all;
  for (Canvas* c : liveCanvases())
    if (c->isActiveAndEnabled()) all.push_back(c);
  std::stable_sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->creationNumber() < b->creationNumber();
  });
  return all;
}

}  // namespace

Canvas::Canvas() : m_router(std::make_unique<detail::PointerRouter>()) { liveCanvases().push_back(this); }
Canvas::~Canvas() { std::erase(liveCanvases(), this); }

Canvas* Canvas::create(std::string name) {
  RectTransform* rt = RectTransform::create(std::move(name), nullptr);
  auto* canvas = rt->object().addComponent<Canvas>();
  canvas->refreshLayout();
  return canvas;
}

RectTransform& Canvas::rectTransform() const {
  auto* r = object().getComponent<RectTransform>();
  if (!r) throw UsageError("Canvas on \"" + object().name() + "\" has no RectTransform; make it with Canvas::create");
  return *r;
}

float Canvas::scaleFactor() const {
  const Vec2 screen = world().backend().screenSize();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::size() const { return rectTransform().rect().size(); }

void Canvas::refreshLayout() {
  const Vec2 screen = world().backend().screenSize();
  const float s = scaleFactor();
  RectTransform& rt = rectTransform();
  rt.setCanvasRoot(screen / s);
  // The root's pivot sits at the screen's centre, so local canvas units map to screen pixels.
  object().setPosition(Vec3(screen.x / 2, screen.y / 2, object().position().z));
  object().setLocalScale({s, s, 1});
  rt.apply();
}

std::vector<Canvas::Entry> Canvas::graphics() const {
  std::vector<Entry> out;
  walk(&object(), std::nullopt, out);
  return out;
}

Graphic* Canvas::raycast(Vec2 p) {
  const auto canvases = canvasesInOrder();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const auto entries = (*c)->graphics();
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
      if (!e->graphic->raycastTarget) continue;
      if (e->clip && !e->clip->contains(p)) continue;
      if (e->graphic->rectTransform().containsScreenPoint(p)) return const_cast<Graphic*>(e->graphic);
    }
  }
  return nullptr;
}

void Canvas::emit(DrawContext& ctx) const {
  CanvasPainter painter(ctx, world().backend().screenSize());
  for (const Entry& e : graphics()) {
    painter.setSource(&e.graphic->object());
    painter.setClip(e.clip);
    e.graphic->paint(painter);
  }
}

void Canvas::onCreate() {
  rectTransform();
  refreshLayout();
}

void Canvas::onStart() { m_started = true; }

void Canvas::onUpdate() {
  for (Canvas* c : canvasesInOrder()) c->refreshLayout();
  // The first started canvas in creation order routes the pointer for every canvas.
  for (Canvas* c : liveCanvases()) {
    if (!c->isActiveAndEnabled() || !c->m_started) continue;
    if (c == this) m_router->process();
    return;
  }
}

void Canvas::onLateUpdate() { refreshLayout(); }

}  // namespace eng
