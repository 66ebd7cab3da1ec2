// FormulaHelper: the holder of the game's tuning formulas. Nothing calls it; Cp is the placeholder
// of a formula never written and gives its start value back unchanged.
#pragma once

#include <cstdint>

namespace ember {

class FormulaHelper {
 public:
  FormulaHelper() = default;

  static constexpr std::int32_t Cp(std::int32_t start, std::int32_t /*activeCount*/) { return start; }
};

}  // namespace ember
