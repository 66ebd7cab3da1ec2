// SimLayout_Grid: places the active direct children of its object in a grid, row by row in
// sibling order: `columns` to a row, rows downward, child 0 at the origin. The row and column
// layouts only make one line; the plugin room's inventory is three blocks wide. Children marked
// for destruction are skipped, so a rebuilt list closes up in the same frame. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>

namespace ember {

class SimLayout_Grid final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimLayout_Grid";

  // Scene settings.
  int columns = 3;             // children to a row; below 1 counts as 1
  eng::Vec2 pitch{1, 1};       // local units from one cell's origin to the next (x right, y down)
  bool alwaysOrdering = true;  // order every frame

  void Pub_OrderLayout();
  // Local position of grid cell `index` (row by row), whether a child stands there or not.
  eng::Vec3 CellPosition(int index) const;

 protected:
  void onUpdate() override;
};

}  // namespace ember
