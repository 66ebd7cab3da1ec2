// EventGroup: the record, and the bus calls it stands for.

#include "game/framework/EventGroup.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ember {

void EventGroup::AddListener(const ClassValue& type, const Listener& listener) {
  auto entry =
      std::find_if(m_CachedListener.begin(), m_CachedListener.end(), [&](const auto& e) { return e.first == type; });
  // Duplicates are looked for within one class only: the same listener under two classes makes two
  // records.
  if (entry != m_CachedListener.end() &&
      std::find(entry->second.begin(), entry->second.end(), listener) != entry->second.end()) {
    eng::Log::warning("Event listener is exist : " + type.FullName());
    return;
  }
  if (entry == m_CachedListener.end())
    entry = m_CachedListener.emplace(m_CachedListener.end(), type, std::vector<Listener>{});
  // Here entry is valid in both cases, since emplace returned the new pair's position after any
  // reallocation.
  entry->second.push_back(listener);
  EventBus::AddListener(type, listener);
}

void EventGroup::RemoveAllListener() {
  for (auto& [type, listeners] : m_CachedListener) {
    // The bus ignores a listener it no longer holds, so this also works after EventBus::ClearAll
    // has dropped the lists.
    for (const Listener& listener : listeners) EventBus::RemoveListener(type, listener);
    listeners.clear();
  }
  m_CachedListener.clear();
}

}  // namespace ember
