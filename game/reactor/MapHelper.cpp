// MapHelper: counted over the inner cells only, x outer, y inner.

#include "game/reactor/MapHelper.h"

#include "game/reactor/Element.h"
#include "game/reactor/Map.h"

namespace ember {

std::int32_t MapHelper::CountOfValueZeroElement(const Map& map) {
  std::int32_t count = 0;
  for (int x = 1; x < map.Width() - 1; ++x) {
    for (int y = 1; y < map.Height() - 1; ++y) {
      const Element* e = map.GetElement({x, y});
      if (e && e->Value() == 0) ++count;
    }
  }
  return count;
}

}  // namespace ember
