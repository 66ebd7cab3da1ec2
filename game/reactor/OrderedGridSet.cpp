// OrderedGridSet: membership flags beside the ordered list, so Add is O(1) and Clear touches
// only the members.

#include "game/reactor/OrderedGridSet.h"

#include <stdexcept>
#include <string>

namespace ember {

void OrderedGridSet::Resize(int width, int height) {
  _width = width > 0 ? width : 0;
  _height = height > 0 ? height : 0;
  _member.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
  _items.assign(_member.size(), GridPos{});
  _count = 0;
}

void OrderedGridSet::outside(GridPos pos) const {
  throw std::out_of_range("OrderedGridSet: cell (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) +
                          ") lies outside the " + std::to_string(_width) + " by " + std::to_string(_height) + " map");
}

}  // namespace ember
