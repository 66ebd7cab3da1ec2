// OrderedGridSet: an insertion-ordered set of cells of one map (the reaction's next-element,
// next-report, next-plugin and split sets). Adding a member again keeps its first place; it is
// only added to and cleared, and enumerates in first-insertion order. The order of splits,
// flights and messages hangs on that order. Sized to the map; no allocation after Resize.
#pragma once

#include "game/framework/GridPos.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ember {

class OrderedGridSet {
 public:
  // Room for every cell of a width x height map; empties the set.
  void Resize(int width, int height);

  // False when already present. A position outside the map throws std::out_of_range.
  bool Add(GridPos pos) {
    std::uint8_t& member = _member[slotOf(pos)];
    if (member != 0) return false;
    member = 1;
    _items[_count++] = pos;  // a cell is a member at most once, so the room sized to the map is enough
    return true;
  }
  bool Contains(GridPos pos) const { return inside(pos) && _member[index(pos)] != 0; }
  void Clear() {
    for (const GridPos& pos : Items()) _member[index(pos)] = 0;
    _count = 0;
  }

  bool empty() const { return _count == 0; }
  std::size_t size() const { return _count; }
  // Members in first-insertion order; valid until the next Add, Clear or Resize.
  std::span<const GridPos> Items() const { return {_items.data(), _count}; }
  const GridPos* begin() const { return _items.data(); }
  const GridPos* end() const { return _items.data() + _count; }

 private:
  bool inside(GridPos pos) const { return pos.x >= 0 && pos.y >= 0 && pos.x < _width && pos.y < _height; }
  std::size_t index(GridPos pos) const {
    return static_cast<std::size_t>(pos.x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(pos.y);
  }
  std::size_t slotOf(GridPos pos) const {  // checked
    if (!inside(pos)) outside(pos);
    return index(pos);
  }
  [[noreturn]] void outside(GridPos pos) const;

  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _member;  // [x * height + y]
  std::vector<GridPos> _items;        // room for every cell; the first _count are the members
  std::size_t _count = 0;
};

}  // namespace ember
