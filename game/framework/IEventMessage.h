// IEventMessage: what the event bus carries. Each concrete message class has its own integer id
// (a per-class counter, assigned at first use; never stored or sent), its class name as a constant
// and a description of its fields for tools (emberark trace). Derive messages from EventMessage<T>.
#pragma once

#include "game/framework/GridPos.h"
#include "game/framework/IReference.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

// Set in sanitizer builds: message memory goes straight back to the allocator there.
#ifndef EMBER_MESSAGE_MEMORY_UNCHECKED
#if defined(__SANITIZE_ADDRESS__)
#define EMBER_MESSAGE_MEMORY_UNCHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EMBER_MESSAGE_MEMORY_UNCHECKED 1
#endif
#endif
#endif
#ifndef EMBER_MESSAGE_MEMORY_UNCHECKED
#define EMBER_MESSAGE_MEMORY_UNCHECKED 0
#endif
#include <string_view>

namespace ember {

// Model objects that messages point at; defined by the reactor and progression models.
class Map;
class Element;
class ReactionContext;
class TechTree;
class TechTreeNode;
class ISkill;
struct FusionInfo;
struct AddGrid;

// Sees a message's fields in the order of its Set's parameters. Every overload does nothing by
// default, so a tool implements only the kinds it prints. Pointers and spans are valid during the
// call only.
class MessageFieldVisitor {
 public:
  virtual ~MessageFieldVisitor() = default;
  virtual void Field(std::string_view /*name*/, std::int32_t /*value*/) {}
  virtual void Field(std::string_view /*name*/, float /*value*/) {}
  virtual void Field(std::string_view /*name*/, bool /*value*/) {}
  virtual void Field(std::string_view /*name*/, std::string_view /*value*/) {}
  virtual void Field(std::string_view /*name*/, GridPos /*value*/) {}
  // An enumeration: the enumerator's name ("" when out of range) and its number.
  virtual void EnumField(std::string_view /*name*/, std::string_view /*valueName*/, std::int32_t /*value*/) {}
  virtual void Field(std::string_view /*name*/, std::span<const FusionInfo> /*value*/) {}
  virtual void Field(std::string_view /*name*/, std::span<const AddGrid> /*value*/) {}
  virtual void Field(std::string_view /*name*/, const Map* /*value*/) {}
  virtual void Field(std::string_view /*name*/, const Element* /*value*/) {}
  virtual void Field(std::string_view /*name*/, const ReactionContext* /*value*/) {}
  virtual void Field(std::string_view /*name*/, const TechTree* /*value*/) {}
  virtual void Field(std::string_view /*name*/, const TechTreeNode* /*value*/) {}
  virtual void Field(std::string_view /*name*/, const ISkill* /*value*/) {}
};

class IEventMessage : public IReference {
 public:
  std::int32_t EventId() const { return _eventId; }  // the id the bus files this class's listeners under
  virtual std::string_view ClassName() const = 0;    // "EnergyChangeEvent"
  virtual void DescribeFields(MessageFieldVisitor& visitor) const = 0;

 protected:
  explicit IEventMessage(std::int32_t eventId) : _eventId(eventId) {}

 private:
  std::int32_t _eventId;  // a field, not a virtual call: read on every send
};

namespace detail {
inline std::int32_t nextEventId() {
  static std::int32_t next = 0;  // main thread only, like the bus
  return next++;
}
}  // namespace detail

// The id of message class T: each class its own, stable for the process. Always inline: every
// message reads it when it is built.
template <class T>
[[gnu::always_inline]] inline std::int32_t EventIdOf() {
  static const std::int32_t id = detail::nextEventId();
  return id;
}

// Base of every game message: id and class name from T (T::kClassName). The messages share no
// state and none derives from another. The id of a class is EventIdOf<T>() (a static Id() would
// clash with a message field of that name).
template <class T>
class EventMessage : public IEventMessage {
 public:
  EventMessage() : IEventMessage(EventIdOf<T>()) {}
  std::string_view ClassName() const final { return T::kClassName; }

#if !EMBER_MESSAGE_MEMORY_UNCHECKED
  // A message of a class nobody listens to is deleted after its send, so a reaction heard by few
  // views would hit the allocator for nearly every message. The memory of deleted messages is kept
  // per class and reused; the objects are still destroyed and built anew (constructor defaults).
  // Sanitizer builds skip this so that a use after delete is still caught.
  static void* operator new(std::size_t size) {
    if (size != sizeof(T) || !s_spare) return ::operator new(size);
    Spare* block = s_spare;
    s_spare = block->next;
    --s_spareCount;
    return block;
  }
  static void operator delete(void* p, std::size_t size) {
    if (size != sizeof(T) || s_spareCount >= kMaxSpare) {
      ::operator delete(p);
      return;
    }
    s_spare = ::new (p) Spare{s_spare};
    ++s_spareCount;
  }

 private:
  static constexpr std::size_t kMaxSpare = 4096;  // blocks per class; past this memory goes back
  // The spare blocks, linked through their first bytes. Plain pointers, never destroyed: pooled
  // messages may be deleted during static destruction.
  struct Spare {
    Spare* next;
  };
  static inline constinit Spare* s_spare = nullptr;
  static inline constinit std::size_t s_spareCount = 0;
#endif
};

}  // namespace ember
