// LogText: the general float form. "%.7G" gives C's general notation (fixed unless the exponent is
// below -4 or at least the precision, trailing zeros dropped, a two-digit signed exponent).

#include "game/framework/LogText.h"

#include <cstdio>

namespace ember::LogText {

void appendFloat(std::string& out, float value) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  if (n > 0) out.append(buf, static_cast<std::size_t>(n));
}

void appendDouble(std::string& out, double value) {
  char buf[40];
  const int n = std::snprintf(buf, sizeof buf, "%.15G", value);
  if (n > 0) out.append(buf, static_cast<std::size_t>(n));
}

}  // namespace ember::LogText
