// EventGroup: an owner's record of its bus subscriptions, so that they are dropped together with
// RemoveAllListener. Nothing in the game uses it. Main thread only, like the bus.
// The listeners' objects must outlive their registration, as for the bus itself.
#pragma once

#include "game/framework/ClassValue.h"
#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"

#include <utility>
#include <vector>

namespace ember {

class EventGroup {
 public:
  // A listener already recorded for T: the engine warning "Event listener is exist : {0}" with
  // T's full name, and nothing else. Otherwise recorded under T and registered on the bus.
  template <class T>
  void AddListener(const Listener& listener) {
    AddListener(ClassValue::Of<T>(), listener);
  }
  // Removes every recorded listener from the bus, class by class in the order first recorded and
  // each class's listeners in the order added; then the record is empty.
  void RemoveAllListener();

 private:
  void AddListener(const ClassValue& type, const Listener& listener);

  // By message class, in the order each class was first recorded (a handful per owner).
  std::vector<std::pair<ClassValue, std::vector<Listener>>> m_CachedListener;
};

}  // namespace ember
