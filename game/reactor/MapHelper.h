// MapHelper: counts over a map that the reaction and its plugins read. Static; main thread.
#pragma once

#include <cstdint>

namespace ember {

class Map;

class MapHelper {
 public:
  MapHelper() = delete;
  // Inner cells whose pile exists and holds 0; cells without a pile do not count.
  static std::int32_t CountOfValueZeroElement(const Map& map);
};

}  // namespace ember
