// buildDrawList: the frame's drawing, gathered from the world after every hook has run (the
// backend calls it in its draw, after the Draw phase hooks). Order: the World stage through the
// main camera, then the camera's post pass, then the Overlay stage; within a stage by sorting
// layer position, sortingOrder, creation number. A drawable whose emit throws is logged and
// skipped; the rest of the frame is drawn.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace eng {

class World;
class Drawable;

DrawList buildDrawList(World& world, Vec2 screenSize);
// The active and enabled drawables in the order they are drawn. Valid until the Destroy phase.
std::vector<const Drawable*> drawOrder(World& world);

}  // namespace eng
