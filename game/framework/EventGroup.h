// EventGroup: an owner's record of its bus subscriptions, so that they can be dropped together.
// Nothing in the game uses it yet. Main thread only.
#pragma once

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/ReferencePool.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ember {

class EventGroup {
 public:
  // A listener already recorded for T: the engine warning "Event listener is exist : {0}" and
  // nothing else. Otherwise recorded and registered on the bus.
  template <class T>
  void AddListener(const Listener& listener) {
    AddListener(EventIdOf<T>(), ReferencePool::FullName(typeid(T)), listener);
  }
  // Removes every recorded listener from the bus, class by class in recorded order.
  void RemoveAllListener();

 private:
  void AddListener(std::int32_t eventId, const std::string& fullName, const Listener& listener);

  std::map<std::int32_t, std::vector<Listener>> m_CachedListener;  // by event id
  std::vector<std::int32_t> _order;                                // classes in the order first recorded
};

}  // namespace ember
