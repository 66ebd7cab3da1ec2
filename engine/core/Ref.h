// Ref<T>: a generation-checked weak handle to an Object or Component. It reads as null once its
// target has been removed (at the end of the frame that destroyed it). Main thread only.
// Keep a Ref past the current call; touch the T* it gives for one call at most.
#pragma once

#include <cstdint>
#include <type_traits>

namespace eng {

namespace detail {
// Process-wide table of slot generations; a slot's generation rises when its holder dies.
std::uint32_t acquireSlot();
void releaseSlot(std::uint32_t slot);
// The generations by slot, moved when the table grows. Read inline: every Ref read looks here.
extern constinit std::uint32_t* g_slotGenerations;
inline std::uint32_t slotGeneration(std::uint32_t slot) { return g_slotGenerations[slot]; }  // a slot handed out
}  // namespace detail

// Base of everything a Ref can point at.
class Referent {
 public:
  Referent() : m_slot(detail::acquireSlot()), m_generation(detail::slotGeneration(m_slot)) {}
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent() { detail::releaseSlot(m_slot); }
  std::uint32_t handleSlot() const { return m_slot; }
  std::uint32_t handleGeneration() const { return m_generation; }

 private:
  std::uint32_t m_slot;
  std::uint32_t m_generation;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}    // NOLINT: implicit so a Ref can be reset with nullptr
  Ref(T* p) { assign(p); }  // NOLINT: implicit, a T* converts to a Ref for keeping
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    assign(o.get());
  }  // NOLINT

  // The target, or nullptr once it is gone. Valid until the end of the current call.
  T* get() const { return (m_ptr && detail::slotGeneration(m_slot) == m_generation) ? m_ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  void assign(T* p) {
    m_ptr = p;
    if (p) {
      const Referent* r = p;  // T must derive from Referent
      m_slot = r->handleSlot();
      m_generation = r->handleGeneration();
    }
  }
  T* m_ptr = nullptr;
  std::uint32_t m_slot = 0;
  std::uint32_t m_generation = 0;
};

}  // namespace eng
