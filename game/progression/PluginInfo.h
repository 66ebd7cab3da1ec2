// PluginInfo: units of one plugin held in the inventory.
#pragma once

#include <cstdint>
#include <string>

namespace ember {

struct PluginInfo {
  std::string id;
  std::int32_t count = 0;  // never taken below 0 by the inventory
};

}  // namespace ember
