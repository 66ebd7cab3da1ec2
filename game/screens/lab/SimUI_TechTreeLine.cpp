// SimUI_TechTreeLine: a straight line from the node's place to the child's.

#include "game/screens/lab/SimUI_TechTreeLine.h"

#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

#include "game/screens/lab/SimUI_TechTree.h"

namespace ember {

// Stores the two grid indices beside the points computed from them, so that the tree view can call
// again with From and To when its spacing changes.
void SimUI_TechTreeLine::SetIndexPointsLink(const SimUI_TechTree& view, Index from, Index to) {
  _passByPoints.clear();
  From = from;
  To = to;
  _passByPoints.push_back(view.Index2LocalPosition(from));
  _passByPoints.push_back(view.Index2LocalPosition(to));
  SetLineRenderer(_passByPoints);
}

void SimUI_TechTreeLine::SetLineRenderer(const std::vector<eng::Vec3>& points) {
  if (!_lineRenderer) return;
  _lineRenderer->object().setLocalPosition({0, 0, 0});
  // The points are in the tree's local grid, so the renderer must not read them as world
  // positions.
  _lineRenderer->useWorldSpace = false;
  _lineRenderer->loop = false;
  _lineRenderer->points = points;
}

}  // namespace ember
