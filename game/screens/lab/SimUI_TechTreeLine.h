// SimUI_TechTreeLine: the line from a tech-tree node to one of its children, between their grid
// places as the tree view lays them out. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include "game/progression/TechTreeNode.h"

#include <string_view>
#include <vector>

namespace eng {
class LineRenderer;
}

namespace ember {

class SimUI_TechTree;

class SimUI_TechTreeLine final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_TechTreeLine";
  using Index = TechTreeNode::Index;

  SimUI_TechTreeLine() { _passByPoints.reserve(4); }

  eng::Ref<eng::LineRenderer> _lineRenderer;  // scene content
  Index From;
  Index To;

  void SetIndexPointsLink(const SimUI_TechTree& view, Index from, Index to);
  void SetLineRenderer(const std::vector<eng::Vec3>& points);
  const std::vector<eng::Vec3>& PassByPoints() const { return _passByPoints; }

 private:
  std::vector<eng::Vec3> _passByPoints;
};

}  // namespace ember
