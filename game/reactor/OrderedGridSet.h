// OrderedGridSet: an insertion-ordered set of cells of one map (the reaction's next-element,
// next-report, next-plugin and split sets). Adding a member again keeps its first place; it is
// only added to and cleared, and enumerates in first-insertion order. The order of splits,
// flights and messages hangs on that order. Sized to the map; no allocation after Resize.
#pragma once

#include "game/framework/GridPos.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

class OrderedGridSet {
 public:
  // Room for every cell of a width x height map; empties the set.
  void Resize(int width, int height);

  // False when already present. A position outside the map throws std::out_of_range.
  bool Add(GridPos pos) {
    std::uint8_t& member = m_member[slotOf(pos)];
    if (member != 0) return false;
    member = 1;
    m_items.push_back(pos);
    return true;
  }
  bool Contains(GridPos pos) const { return inside(pos) && m_member[index(pos)] != 0; }
  void Clear() {
    for (const GridPos& pos : m_items) m_member[index(pos)] = 0;
    m_items.clear();
  }

  bool empty() const { return m_items.empty(); }
  std::size_t size() const { return m_items.size(); }
  // Members in first-insertion order; valid until the next Add, Clear or Resize.
  const std::vector<GridPos>& Items() const { return m_items; }
  std::vector<GridPos>::const_iterator begin() const { return m_items.begin(); }
  std::vector<GridPos>::const_iterator end() const { return m_items.end(); }

 private:
  bool inside(GridPos pos) const { return pos.x >= 0 && pos.y >= 0 && pos.x < m_width && pos.y < m_height; }
  std::size_t index(GridPos pos) const {
    return static_cast<std::size_t>(pos.x) * static_cast<std::size_t>(m_height) + static_cast<std::size_t>(pos.y);
  }
  std::size_t slotOf(GridPos pos) const {  // checked
    if (!inside(pos)) outside(pos);
    return index(pos);
  }
  [[noreturn]] void outside(GridPos pos) const;

  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint8_t> m_member;  // [x * height + y]
  std::vector<GridPos> m_items;
};

}  // namespace ember
