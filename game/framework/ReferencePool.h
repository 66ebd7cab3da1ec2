// ReferencePool: one process-wide pool per class of small reusable objects (the bus messages and
// the bus's posting wrapper). Last in, first out; it lives as long as the process. Main thread only.
// Ownership: the pool owns what sits in its stacks; a spawned object belongs to its user until it
// is released (the bus releases a sent message after its dispatch).
#pragma once

#include "game/framework/ClassValue.h"
#include "game/framework/IReference.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Sanitizer builds poison the memory of idle pooled objects.
#if defined(__SANITIZE_ADDRESS__)
#define EMBER_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EMBER_POOL_POISON 1
#endif
#endif

namespace ember {

#ifdef EMBER_POOL_POISON
inline constexpr bool kPoisonIdle = true;
#else
inline constexpr bool kPoisonIdle = false;
#endif

// Misuse of the pool: a release of the wrong class or of an object already in the pool, or a
// class given as a value that the pool cannot hold.
class ReferencePoolError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The pool of one concrete class.
class ReferenceCollector {
 public:
  using Factory = IReference* (*)();
  ReferenceCollector(const std::type_info& classType, int capacity);
  ~ReferenceCollector();  // deletes the pooled objects
  ReferenceCollector(const ReferenceCollector&) = delete;
  ReferenceCollector& operator=(const ReferenceCollector&) = delete;

  const std::type_info& ClassType() const { return *_classType; }
  // Handed out minus returned; never tested, below 0 when outside objects are returned.
  std::int32_t SpawnCount() const { return _spawnCount; }
  int Count() const { return static_cast<int>(m_Collector.size()); }

  // The object returned last, or a new one made by the factory; OnSpawn runs either way.
  IReference* Spawn();
  // The same for the collector of T, inline and without the factory: the bus's hot path.
  template <class T>
  T* SpawnAs() {
    T* item = nullptr;
    if (!m_Collector.empty()) {
      item = static_cast<T*>(m_Collector.back());
      m_Collector.pop_back();
      if constexpr (kPoisonIdle) Unpoison(item);
    } else {
      item = new T();
    }
    ++_spawnCount;
    item->OnSpawn();
    return item;
  }
  // Null: nothing. Another class: "Invalid type {0}". Already pooled: "The item {0} already exists.".
  void Release(IReference* item) {
    if (!item) return;
    if (typeid(*item) != ClassType()) Refuse(item);
    for (const IReference* pooled : m_Collector)
      if (pooled == item) Refuse(item);
    --_spawnCount;
    m_Collector.push_back(item);
    if constexpr (kPoisonIdle) Poison(item);
  }
  void Clear();  // deletes the pooled objects and sets SpawnCount to 0

  // Set by the first typed Spawn; a collector made by a Release has none until then.
  void SetFactory(Factory factory, std::size_t objectSize) {
    _factory = factory;
    _objectSize = objectSize;
  }

 private:
  [[noreturn]] void Refuse(IReference* item) const;  // throws the misuse error that fits
  void Poison(IReference* item) const;               // sanitizer builds: an idle object's memory
  void Unpoison(IReference* item) const;             // is unusable until it is spawned again

  const std::type_info* _classType;
  Factory _factory = nullptr;
  std::size_t _objectSize = 0;           // for sanitizer poisoning of idle objects; 0 until known
  std::vector<IReference*> m_Collector;  // top of the stack at the back
  std::int32_t _spawnCount = 0;
};

namespace detail {
struct PoolCacheSlot {
  const std::type_info* type = nullptr;
  ReferenceCollector* collector = nullptr;
};
}  // namespace detail

class ReferencePool {
 public:
  ReferencePool() = delete;

  // Takes the object returned last (or makes one) and runs its OnSpawn. The caller owns it until
  // it is released or sent.
  template <class T>
  static T* Spawn();
  // The class given as a value. One that does not implement IReference is refused with
  // "<full name> must inherit from IReference", and no collector is kept for it.
  static IReference* Spawn(const ClassValue& type);
  static void Release(IReference* item) {  // into the collector of the item's concrete class
    if (item) collectorOf(typeid(*item)).Release(item);
  }
  template <class T>
  static void Release(const std::vector<T*>& items);  // in list order; stops at the first refusal
  template <class T, std::size_t N>
  static void Release(T* const (&items)[N]);  // the same for an array, in index order

  static int InitCapacity() { return s_initCapacity; }                      // 100 at start; not a limit
  static void SetInitCapacity(int capacity) { s_initCapacity = capacity; }  // for collectors made later
  static int Count();                                                       // number of collectors
  static void ClearAll();                                                   // drops every collector and pooled object
  // Every collector by its class; the pointers are valid until ClearAll.
  static std::unordered_map<std::type_index, const ReferenceCollector*> GetAllCollectors();
  // The collector of a class, or null; valid until ClearAll.
  static const ReferenceCollector* Find(const std::type_info& type);
  template <class T>
  static const ReferenceCollector* Find() {
    return Find(typeid(T));
  }

  // "ember::EnergyChangeEvent": the class's full name, as pool errors print it.
  static std::string FullName(const std::type_info& type);

 private:
  template <class T>
  static void ReleaseAll(std::span<T* const> items);  // both list forms, in order
  template <class T>
  static IReference* make() {
    return new T();
  }
  // Made when missing. A cache in front of the lookup: a release finds its collector by the
  // type_info address in one probe; a second type_info object of the same class (possible
  // across shared libraries) is found by equality in the lookup.
  static ReferenceCollector& collectorOf(const std::type_info& type) {
    const CacheSlot& slot = cacheSlot(&type);
    return slot.type == &type ? *slot.collector : collectorOfSlow(type);
  }
  static ReferenceCollector& collectorOfSlow(const std::type_info& type);
  using CacheSlot = detail::PoolCacheSlot;
  static constexpr std::size_t kCacheSlots = 256;  // far more than the pooled classes: collisions are rare
  static CacheSlot& cacheSlot(const std::type_info* type) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    return s_cache[(bits * 0x9E3779B97F4A7C15ull) >> 56];  // the top 8 bits of a Fibonacci hash
  }
  static ReferenceCollector& lookUp(const std::type_info& type);
  static std::uint64_t epoch() { return s_epoch; }

  static inline int s_initCapacity = 100;
  static inline std::uint64_t s_epoch = 1;  // rises with ClearAll, so cached collectors go stale
  static inline constinit CacheSlot s_cache[kCacheSlots] = {};
};

template <class T>
T* ReferencePool::Spawn() {
  static_assert(std::is_base_of_v<IReference, T>, "ReferencePool::Spawn<T>: T must inherit from IReference");
  static_assert(std::is_default_constructible_v<T>, "ReferencePool::Spawn<T>: T needs a parameterless constructor");
  // A per-class cache keeps the hot path free of lookups: a reaction spawns thousands of messages.
  static ReferenceCollector* cached = nullptr;
  static std::uint64_t cachedEpoch = 0;
  if (cachedEpoch != epoch()) {
    cached = &collectorOf(typeid(T));
    cached->SetFactory(&make<T>, sizeof(T));
    cachedEpoch = epoch();
  }
  return cached->SpawnAs<T>();
}

template <class T>
void ReferencePool::Release(const std::vector<T*>& items) {
  ReleaseAll(std::span<T* const>(items));
}

template <class T, std::size_t N>
void ReferencePool::Release(T* const (&items)[N]) {
  ReleaseAll(std::span<T* const>(items));
}

template <class T>
void ReferencePool::ReleaseAll(std::span<T* const> items) {
  static_assert(std::is_base_of_v<IReference, T>, "ReferencePool::Release: T must inherit from IReference");
  ReferenceCollector& collector = collectorOf(typeid(T));
  for (T* item : items) collector.Release(item);
}

}  // namespace ember
