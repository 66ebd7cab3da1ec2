// EventGroup: the record and the bus calls it stands for.

#include "game/framework/EventGroup.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ember {

void EventGroup::AddListener(std::int32_t eventId, const std::string& fullName, const Listener& listener) {
  auto it = m_CachedListener.find(eventId);
  if (it != m_CachedListener.end() && std::find(it->second.begin(), it->second.end(), listener) != it->second.end()) {
    eng::Log::warning("Event listener is exist : " + fullName);
    return;
  }
  if (it == m_CachedListener.end()) {
    it = m_CachedListener.emplace(eventId, std::vector<Listener>{}).first;
    _order.push_back(eventId);
  }
  it->second.push_back(listener);
  EventBus::AddListener(eventId, listener);
}

void EventGroup::RemoveAllListener() {
  for (std::int32_t eventId : _order) {
    auto it = m_CachedListener.find(eventId);
    if (it == m_CachedListener.end()) continue;
    for (const Listener& l : it->second) EventBus::RemoveListener(eventId, l);
    it->second.clear();
  }
  m_CachedListener.clear();
  _order.clear();
}

}  // namespace ember
