// ReferencePool: collectors by class, LIFO reuse, and the pool's two misuse errors.
// Under AddressSanitizer an idle object's memory is poisoned (its values stay as they are, since
// fields that OnSpawn leaves are behaviour), so a listener that kept a released message is caught.

#include "game/framework/ReferencePool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>

#ifdef EMBER_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace ember {

namespace {
// The vtable pointer stays readable: a second release must still find the item's class to report
// "already exists" instead of tripping the sanitizer.
[[maybe_unused]] constexpr std::size_t kKeepReadable = sizeof(void*);  // used by sanitizer builds

void poison(IReference* item, std::size_t size) {
#ifdef EMBER_POOL_POISON
  if (size > kKeepReadable)
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(item) + kKeepReadable, size - kKeepReadable);
#else
  (void)item;
  (void)size;
#endif
}
void unpoison(IReference* item, std::size_t size) {
#ifdef EMBER_POOL_POISON
  if (size > kKeepReadable)
    ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<char*>(item) + kKeepReadable, size - kKeepReadable);
#else
  (void)item;
  (void)size;
#endif
}

struct PoolState {
  std::vector<std::unique_ptr<ReferenceCollector>> collectors;  // creation order
  // By type_info address: one lookup per release on the hot path. A second type_info object of
  // the same class (possible across shared libraries) is found by equality and added here.
  std::unordered_map<const std::type_info*, ReferenceCollector*> byType;
};
PoolState& state() {
  static PoolState s;
  return s;
}

}  // namespace

// --- ReferenceCollector

ReferenceCollector::ReferenceCollector(const std::type_info& classType, int capacity) : _classType(&classType) {
  m_Collector.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

ReferenceCollector::~ReferenceCollector() { Clear(); }

IReference* ReferenceCollector::Spawn() {
  IReference* item = nullptr;
  if (!m_Collector.empty()) {
    item = m_Collector.back();
    m_Collector.pop_back();
    unpoison(item, _objectSize);
  } else {
    if (!_factory)
      throw ReferencePoolError("ReferencePool: " + ReferencePool::FullName(ClassType()) +
                               " has no factory; spawn it with ReferencePool::Spawn<T>()");
    item = _factory();
  }
  ++_spawnCount;
  item->OnSpawn();
  return item;
}

void ReferenceCollector::Unpoison(IReference* item) const { unpoison(item, _objectSize); }

void ReferenceCollector::Refuse(IReference* item) const {
  if (typeid(*item) != ClassType()) throw ReferencePoolError("Invalid type " + ReferencePool::FullName(typeid(*item)));
  throw ReferencePoolError("The item " + ReferencePool::FullName(typeid(*item)) + " already exists.");
}

void ReferenceCollector::Poison(IReference* item) const { poison(item, _objectSize); }

void ReferenceCollector::Clear() {
  for (IReference* item : m_Collector) {
    unpoison(item, _objectSize);
    delete item;
  }
  m_Collector.clear();
  _spawnCount = 0;
}

// --- ReferencePool

ReferenceCollector& ReferencePool::collectorOfSlow(const std::type_info& type) {
  ReferenceCollector& found = lookUp(type);
  cacheSlot(&type) = {&type, &found};
  return found;
}

ReferenceCollector& ReferencePool::lookUp(const std::type_info& type) {
  auto& s = state();
  if (auto it = s.byType.find(&type); it != s.byType.end()) return *it->second;
  for (auto& c : s.collectors) {
    if (c->ClassType() == type) {
      s.byType.emplace(&type, c.get());
      return *c;
    }
  }
  s.collectors.push_back(std::make_unique<ReferenceCollector>(type, s_initCapacity));
  s.byType.emplace(&type, s.collectors.back().get());
  return *s.collectors.back();
}

IReference* ReferencePool::Spawn(const ClassValue& type) {
  if (!type.IsReference()) throw ReferencePoolError(type.FullName() + " must inherit from IReference");
  ReferenceCollector& collector = collectorOf(type.Info());
  if (type.MakeFunction()) collector.SetFactory(type.MakeFunction(), type.Size());
  return collector.Spawn();
}

int ReferencePool::Count() { return static_cast<int>(state().collectors.size()); }

void ReferencePool::ClearAll() {
  auto& s = state();
  for (CacheSlot& slot : s_cache) slot = {};
  s.byType.clear();
  s.collectors.clear();
  ++s_epoch;
}

std::unordered_map<std::type_index, const ReferenceCollector*> ReferencePool::GetAllCollectors() {
  std::unordered_map<std::type_index, const ReferenceCollector*> all;
  for (auto& c : state().collectors) all.emplace(c->ClassType(), c.get());
  return all;
}

const ReferenceCollector* ReferencePool::Find(const std::type_info& type) {
  for (auto& c : state().collectors)
    if (c->ClassType() == type) return c.get();
  return nullptr;
}

std::string ReferencePool::FullName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace ember
