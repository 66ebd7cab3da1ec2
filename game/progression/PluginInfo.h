// PluginInfo: units of one plugin held in the inventory.
#pragma once

#include <cstdint>
#include <string>

namespace ember {

struct PluginInfo {
  std::string id;
  std::int32_t count = 0;  // never taken below 0 by the inventory
  // Nothing in the game calls these two: one more or one less, with no bound of their own, held
  // to the 32-bit range instead of wrapping.
  void AddCount() {
    if (count < INT32_MAX) ++count;
  }
  void RemoveCount() {
    if (count > INT32_MIN) --count;
  }
};

}  // namespace ember
