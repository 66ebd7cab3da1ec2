// PrimitivesScene: the engine's own test scene, showing every drawing primitive in the display
// style: a grid of cell frames with glowing particles, dashed slot frames, cut-corner panels,
// line icons from Image/Icons, polylines sharing a material, a tinted turned sprite, and the
// scan-line post pass. Deterministic: the same picture every run (the stored-image test relies
// on it). Used by `emberark shot`/`play` until a game scene exists, the tests and the benchmark.
#pragma once

namespace eng {

struct PrimitivesSceneOptions {
  int cells = 25;        // cell frames in the grid (5 a row)
  int particles = 60;    // glowing balls spread over the cells
  int icons = 8;         // line icons, cycling through the SVG files of Image/Icons
  bool postPass = true;  // scan lines over the world
};

// Builds the objects into the current world (call inside World::batch or a scene builder).
void buildPrimitivesScene(const PrimitivesSceneOptions& options = {});

}  // namespace eng
