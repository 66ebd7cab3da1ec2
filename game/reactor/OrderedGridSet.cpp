// OrderedGridSet: membership flags beside the ordered list, so Add is O(1) and Clear touches
// only the members.

#include "game/reactor/OrderedGridSet.h"

#include <stdexcept>
#include <string>

namespace ember {

void OrderedGridSet::Resize(int width, int height) {
  m_width = width > 0 ? width : 0;
  m_height = height > 0 ? height : 0;
  m_member.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
  m_items.clear();
  m_items.reserve(m_member.size());
}

void OrderedGridSet::outside(GridPos pos) const {
  throw std::out_of_range("OrderedGridSet: cell (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) +
                          ") lies outside the " + std::to_string(m_width) + " by " + std::to_string(m_height) + " map");
}

}  // namespace ember
