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

std::size_t OrderedGridSet::slotOf(GridPos pos) const {
  if (pos.x < 0 || pos.y < 0 || pos.x >= m_width || pos.y >= m_height) {
    throw std::out_of_range("OrderedGridSet: cell (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) +
                            ") lies outside the " + std::to_string(m_width) + " by " + std::to_string(m_height) +
                            " map");
  }
  return static_cast<std::size_t>(pos.x) * static_cast<std::size_t>(m_height) + static_cast<std::size_t>(pos.y);
}

bool OrderedGridSet::Add(GridPos pos) {
  std::uint8_t& member = m_member[slotOf(pos)];
  if (member != 0) return false;
  member = 1;
  m_items.push_back(pos);
  return true;
}

bool OrderedGridSet::Contains(GridPos pos) const {
  if (pos.x < 0 || pos.y < 0 || pos.x >= m_width || pos.y >= m_height) return false;
  return m_member[slotOf(pos)] != 0;
}

void OrderedGridSet::Clear() {
  for (const GridPos& pos : m_items) m_member[slotOf(pos)] = 0;
  m_items.clear();
}

}  // namespace ember
