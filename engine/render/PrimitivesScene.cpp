// PrimitivesScene: the objects of the showcase, laid out like the designs' grid page.

#include "engine/render/PrimitivesScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Tessellate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

namespace {
// Builds a fixed showcase: a camera, a grid with slots and balls on the left, panels, a gauge,
// icons and lines on the right and over the grid, and a checker sprite. Each builder creates
// objects, places them in world units and sets renderer fields; the drawing happens later, when
// the renderers emit. Overlaps are settled by sortingOrder first and by creation order on ties, so
// moving a builder call or a frame() call can change what covers what.
constexpr float kCell = 1.2f;             // world units, cell pitch
constexpr Vec3 kGridCentre{-4.2f, 0.4f};  // left half of the screen
constexpr int kPerRow = 5;
constexpr std::array<const char*, 8> kIcons = {"planet", "plug",  "atom",      "flask",
                                               "bolt",   "pulse", "crosshair", "trash"};

// A fixed sequence, so the picture never changes between runs.
struct Lcg {
  // Unsigned arithmetic wraps at 2^32, which is the generator's modulus. next() keeps the top 24
  // bits, which a float holds exactly, so the result is at least 0 and stays below 1.
  std::uint32_t state = 12345;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// Everything but the size keeps FrameRenderer's defaults: a thin mid-green outline, no fill,
// sorting order 0. Callers set only what differs.
FrameRenderer* frame(const std::string& name, Vec3 at, Vec2 size, Object* parent = nullptr) {
  Object* o = createObject(name, parent);
  o->setLocalPosition(at);
  auto* f = o->addComponent<FrameRenderer>();
  f->size = size;
  return f;
}

// Cells count left to right, then downwards, around kGridCentre: 0 is the top left at (-6.6, 2.8)
// and 12 the middle at (-4.2, 0.4). An index of 25 or more would land below the grid, so callers
// wrap or limit it first.
Vec3 cellCentre(int i) {
  const int row = i / kPerRow, col = i % kPerRow;
  const int rows = 5;
  return {kGridCentre.x + (static_cast<float>(col) - (kPerRow - 1) / 2.0f) * kCell,
          kGridCentre.y - (static_cast<float>(row) - (rows - 1) / 2.0f) * kCell};
}

void buildGrid(const PrimitivesSceneOptions& options, Lcg& rng) {
  // The extra 0.12 leaves a margin: the frame's edge is 3.06 from the centre, the outer cells'
  // edges 2.96.
  auto* outer = frame("Grid", kGridCentre, {kPerRow * kCell + 0.12f, 5 * kCell + 0.12f});
  outer->cut = 0.08f;
  outer->corners = FrameRenderer::kBottomRight | FrameRenderer::kTopLeft;
  outer->lineColor = Palette::mid;
  // The outer frame is created before the cells, so at an equal order the cells would cover it; 1
  // lifts it above them.
  outer->sortingOrder = 1;
  for (int i = 0; i < options.cells; ++i) {
    // Past 25 cells the places repeat, so cell 25 lies exactly over cell 0 under its own name.
    // This lets a larger count add drawing load without growing the picture.
    auto* cell = frame("Cell" + std::to_string(i), cellCentre(i % 25), {kCell - 0.08f, kCell - 0.08f});
    cell->fillColor = Palette::panel;
    cell->lineColor = Palette::dim;
    cell->lineWidth = 0.015f;
    // Row 1 and row 2 of the middle column. The ball colours below test the same two numbers, so
    // change both places together.
    if (i == 7 || i == 12) {  // two cells in the warning colour
      cell->fillColor = Palette::warning.withAlpha(0.12f);
      cell->lineColor = Palette::warning;
    }
  }
  // Dashed slots around the grid, like the designs' empty slots.
  for (int k = 0; k < 5; ++k) {
    // Reuses the first row's x and the first column's y, pushed out by one cell pitch plus 0.1:
    // the top slots sit at y 4.1, the left ones at x -7.9.
    auto* top = frame("SlotTop" + std::to_string(k), cellCentre(k) + Vec3{0, kCell + 0.1f}, {0.95f, 0.95f});
    auto* left =
        frame("SlotLeft" + std::to_string(k), cellCentre(k * kPerRow) + Vec3{-kCell - 0.1f, 0}, {0.95f, 0.95f});
    for (auto* s : {top, left}) {
      s->lineColor = Palette::dim;
      s->dash = 0.06f;
      s->gap = 0.04f;
      s->cut = 0.08f;
    }
  }
  for (int p = 0; p < options.particles; ++p) {
    // Deals the balls round the cells that exist; with 10 cells, ball 13 goes to cell 3. The lower
    // bound of 1 avoids a modulo by zero when there are no cells.
    const int cell = p % std::max(1, std::min(options.cells, 25));
    Object* o = createObject("Ball" + std::to_string(p));
    // Braces evaluate left to right, so x takes the first number and y the second on every
    // compiler. Each offset stays within 0.4 of the centre, inside the cell's half width of 0.56.
    o->setLocalPosition(cellCentre(cell) + Vec3{(rng.next() - 0.5f) * 0.8f, (rng.next() - 0.5f) * 0.8f});
    auto* fx = o->addComponent<ParticleEffect>();
    fx->startColor = (cell == 7 || cell == 12) ? Palette::warning : Palette::bright;
    fx->sortingOrder = 5;
  }
}

void buildPanels() {
  auto* big = frame("Panel", {4.4f, 2.2f}, {8.4f, 3.4f});
  big->cut = 0.2f;
  big->corners = FrameRenderer::kTopLeft | FrameRenderer::kBottomRight;
  big->fillColor = Palette::panel;
  big->lineColor = Palette::mid;
  auto* button = frame("ActiveButton", {7.0f, -3.9f}, {3.6f, 1.9f});
  button->cut = 0.25f;
  button->fillColor = Palette::bright;
  button->lineColor = Palette::pale;
  button->lineWidth = 0.03f;
  auto* warn = frame("WarningFrame", {2.6f, -3.9f}, {3.6f, 1.9f});
  warn->lineColor = Palette::warning;
  warn->fillColor = Palette::warning.withAlpha(0.06f);
  // A gauge: a frame with lit and unlit segments as filled panels.
  auto* bar = frame("Gauge", {4.4f, 4.75f}, {8.4f, 0.6f});
  bar->cut = 0.1f;
  // Segment centres run from 0.8 to 0.8 + 27 * 0.28 = 8.36, within the gauge's span of 0.2 to 8.6.
  for (int i = 0; i < 28; ++i) {
    auto* seg = frame("Segment" + std::to_string(i), {0.8f + static_cast<float>(i) * 0.28f, 4.75f}, {0.18f, 0.4f});
    // Needed because the default width would put a green outline round each segment, the unlit
    // ones included.
    seg->lineWidth = 0;
    seg->fillColor = i < 17 ? Palette::bright : Palette::dim;
    seg->sortingOrder = 1;
  }
}

void buildIcons(const PrimitivesSceneOptions& options) {
  for (int i = 0; i < options.icons; ++i) {
    // Names repeat after the eighth icon; the index in the object's name keeps them distinct.
    const char* name = kIcons[static_cast<std::size_t>(i) % kIcons.size()];
    Object* o = createObject(std::string("Icon_") + name + std::to_string(i));
    const int col = i % 8, row = i / 8;
    // Eight to a row, rows going down: icon 9 is column 1, row 1, at (2.0, 0.3).
    o->setLocalPosition({1.0f + static_cast<float>(col) * 1.0f, 1.2f - static_cast<float>(row) * 0.9f});
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprites::load(std::string("Image/Icons/") + name);
    r->color = row % 2 == 0 ? Palette::bright : Palette::pale;
    r->sortingOrder = 2;
  }
  // A dark icon on the lit button, as the selected page tab draws it.
  Object* o = createObject("ButtonIcon");
  o->setLocalPosition({7.0f, -3.9f});
  auto* r = o->addComponent<SpriteRenderer>();
  r->sprite = Sprites::load("Image/Icons/atom");
  r->color = Palette::background;
  // Above the button's order 0, so its bright fill stays behind the dark icon.
  r->sortingOrder = 2;
}

void buildLines() {
  // Ring and arms hold the same material, so one setColor on it recolours both.
  auto shared = std::make_shared<Material>("Unlit", Palette::pale);
  Object* aim = createObject("Crosshair");
  aim->setLocalPosition(cellCentre(11));
  auto* ring = aim->addComponent<LineRenderer>();
  for (Vec2 p : tessellate::circle({0, 0}, 0.45f, 48)) ring->points.push_back(p);
  ring->loop = true;
  ring->width = 0.03f;
  ring->material = shared;
  ring->sortingOrder = 10;
  auto* cross = createObject("CrosshairArms", aim)->addComponent<LineRenderer>();
  cross->points = {{-0.7f, 0}, {-0.25f, 0}};
  cross->material = shared;
  cross->width = 0.03f;
  cross->sortingOrder = 10;
  // A world-space trace across the readout panel, like a chart line.
  auto* trace = createObject("Trace")->addComponent<LineRenderer>();
  // Points are taken as they stand, so the object needs no position; they lie inside the panel,
  // which spans x 0.2 to 8.6 and y 0.5 to 3.9.
  trace->useWorldSpace = true;
  trace->points = {{0.8f, 2.6f}, {2.0f, 2.6f}, {2.6f, 3.4f}, {3.4f, 1.6f}, {4.0f, 2.6f}, {8.0f, 2.6f}};
  trace->width = 0.04f;
  trace->color = Palette::bright;
  trace->sortingOrder = 3;
}

void buildSprite() {
  // A sprite made in code (no image file needed): a checker, turned and half transparent.
  auto image = std::make_shared<Image>(64, 64, "checker");
  // Squares of 16 pixels: at (20, 5) the sum is 1 + 0, odd, so the pixel gets alpha 60. All writes
  // come before the image is handed to the sprite, as setPixel requires.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      image->setPixel(x, y,
                      ((x / 16 + y / 16) % 2 == 0) ? Image::pack(255, 255, 255, 255) : Image::pack(255, 255, 255, 60));
  Object* o = createObject("Checker");
  o->setLocalPosition({-8.6f, -4.4f});
  o->setLocalRotation(15);
  auto* r = o->addComponent<SpriteRenderer>();
  r->sprite = std::make_shared<const Sprite>("checker", image);
  r->color = Palette::bright.withAlpha(0.8f);
}
}  // namespace

void buildPrimitivesScene(const PrimitivesSceneOptions& options) {
  Object* cam = createObject("Main Camera");
  auto* camera = cam->addComponent<Camera>();
  if (options.postPass) {
    camera->postMaterial = std::make_shared<Material>("ScanLines", Color{0, 0, 0, 0.2f});
    camera->postMaterial->setFloat("_ScanLineCount", 270);
    // Shifts the bands down a quarter period: on a 1080-pixel-high screen the period is 4, so the
    // first dark band covers 1 to 3.
    camera->postMaterial->setFloat("_ScanLineOffset", 0.25f);
  }
  // Local and freshly seeded, so each build places the balls alike.
  Lcg rng;
  buildGrid(options, rng);
  buildPanels();
  buildIcons(options);
  buildLines();
  buildSprite();
}

}  // namespace eng
