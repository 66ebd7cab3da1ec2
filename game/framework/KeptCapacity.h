// KeptCapacity: a list or text member of a bus message whose storage outlives the message. The bus
// deletes a message nobody listens to after its send, and the next message of the class is built
// anew; its members start from storage that such a deleted message left, cleared, so a reaction
// heard by no view does not hit the allocator per message. Main thread only, like the bus.
#pragma once

#include "game/framework/IEventMessage.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace ember {

// C: std::vector<T> or std::string. It is a C in every use; only its construction and destruction
// differ. Sanitizer builds hand storage back, so a span kept into a deleted message is caught.
template <class C>
class KeptCapacity : public C {
 public:
  KeptCapacity() : C(takeSpare()) {}
  KeptCapacity(const KeptCapacity& other) : C(takeSpare()) { C::assign(other.begin(), other.end()); }
  KeptCapacity& operator=(const KeptCapacity& other) {
    C::assign(other.begin(), other.end());
    return *this;
  }
  using C::operator=;
  ~KeptCapacity() { giveBack(std::move(static_cast<C&>(*this))); }

 private:
  static constexpr std::size_t kMaxSpare = 64;  // per container type; a few messages are ever deleted at once

  static std::vector<C>& spares() {
    // Never destroyed: pooled messages may be deleted during static destruction.
    static auto* spare = new std::vector<C>();
    return *spare;
  }
  static C takeSpare() {
#if !EMBER_MESSAGE_MEMORY_UNCHECKED
    auto& spare = spares();
    if (!spare.empty()) {
      C kept = std::move(spare.back());
      spare.pop_back();
      return kept;
    }
#endif
    return C();
  }
  static void giveBack(C&& storage) {
#if !EMBER_MESSAGE_MEMORY_UNCHECKED
    auto& spare = spares();
    if (storage.capacity() <= C().capacity() || spare.size() >= kMaxSpare) return;
    if (spare.capacity() == 0) spare.reserve(kMaxSpare);
    storage.clear();
    spare.push_back(std::move(storage));
#else
    (void)storage;
#endif
  }
};

}  // namespace ember
