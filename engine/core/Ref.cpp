// The handle slot table behind Ref<T>: one generation per slot, raised when its holder dies.

#include "engine/core/Ref.h"

#include <vector>

namespace eng::detail {

constinit std::uint32_t* g_slotGenerations = nullptr;

namespace {
struct SlotTable {
  std::vector<std::uint32_t> generations{1};  // slot 0 is never handed out
  std::vector<std::uint32_t> freeSlots;
};
// Never destroyed: Refs held by other statics may still be read while the process exits.
SlotTable& table() {
  static SlotTable* const t = new SlotTable;
  return *t;
}
}  // namespace

std::uint32_t acquireSlot() {
  auto& t = table();
  if (!t.freeSlots.empty()) {
    const std::uint32_t s = t.freeSlots.back();
    t.freeSlots.pop_back();
    return s;
  }
  t.generations.push_back(1);
  g_slotGenerations = t.generations.data();
  return static_cast<std::uint32_t>(t.generations.size() - 1);
}

void releaseSlot(std::uint32_t slot) {
  auto& t = table();
  ++t.generations.at(slot);
  t.freeSlots.push_back(slot);
}

}  // namespace eng::detail
