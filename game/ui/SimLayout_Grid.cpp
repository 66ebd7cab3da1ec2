// SimLayout_Grid: row-by-row placement of the active children.

#include "game/ui/SimLayout_Grid.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace ember {

void SimLayout_Grid::onUpdate() {
  if (alwaysOrdering) Pub_OrderLayout();
}

eng::Vec3 SimLayout_Grid::CellPosition(int index) const {
  // Keeps the division and remainder below from using zero.
  const int perRow = std::max(columns, 1);
  // With 3 columns, index 7 gives row 2 and column 1, so the cell is at (pitch.x, -2 * pitch.y).
  const int row = index / perRow;  // whole rows
  return {static_cast<float>(index % perRow) * pitch.x, -static_cast<float>(row) * pitch.y, 0};
}

void SimLayout_Grid::Pub_OrderLayout() {
  int index = 0;
  for (eng::Object* child : object().children()) {
    // The index advances for placed children only, so a skipped child leaves no empty cell.
    if (!child->activeSelf() || child->pendingDestroy()) continue;
    child->setLocalPosition(CellPosition(index++));
  }
}

}  // namespace ember
