// IEventMessage: what the event bus carries. Each concrete message class has its own integer id
// (a per-class counter, assigned at first use; never stored or sent), its class name as a constant
// and a description of its fields for tools (emberark trace). Derive messages from EventMessage<T>.
#pragma once

#include "game/framework/GridPos.h"
#include "game/framework/IReference.h"
#include "game/framework/TypeKey.h"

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

// A field that points at a model object of a layer above this one: its address and the key of the
// type it was made with (ObjectField::Of). As<T>() types it back: the pointer when T is that type,
// null for any other type (a base or derived class included) and when the field holds none.
class ObjectField {
 public:
  template <class T>
  static ObjectField Of(const T* object) {
    return ObjectField(object, TypeKeyOf<T>());
  }
  template <class T>
  const T* As() const {
    return _typeKey == TypeKeyOf<T>() ? static_cast<const T*>(_address) : nullptr;
  }
  const void* Address() const { return _address; }  // null: none

 private:
  ObjectField(const void* address, const void* typeKey) : _address(address), _typeKey(typeKey) {}
  const void* _address;
  const void* _typeKey;
};

// The same for a run of model values (a message's list): As<T>() gives the span when T is the type
// it was made with, an empty span otherwise.
class ObjectSpanField {
 public:
  template <class T>
  static ObjectSpanField Of(std::span<const T> items) {
    return ObjectSpanField(items.data(), items.size(), TypeKeyOf<T>());
  }
  template <class T>
  std::span<const T> As() const {
    if (_typeKey != TypeKeyOf<T>()) return {};
    return {static_cast<const T*>(_data), _size};
  }
  std::size_t Size() const { return _size; }

 private:
  ObjectSpanField(const void* data, std::size_t size, const void* typeKey)
      : _data(data), _size(size), _typeKey(typeKey) {}
  const void* _data;
  std::size_t _size;
  const void* _typeKey;
};

// Sees a message's fields in the order of its Set's parameters. Every overload does nothing by
// default, so a tool implements only the kinds it prints. Objects and spans are valid during the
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
  // A model object or a run of model values, typed back with As<T>().
  virtual void Field(std::string_view /*name*/, ObjectField /*value*/) {}
  virtual void Field(std::string_view /*name*/, ObjectSpanField /*value*/) {}
  // A raw pointer (a text literal too) would quietly become a bool: pass ObjectField::Of(p) or a
  // std::string_view.
  template <class T>
  void Field(std::string_view name, T* value) = delete;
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
