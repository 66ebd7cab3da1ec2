// ClassValue: a class handed around as a value, where a caller names the class at run time
// instead of as a template argument (the bus's and the pool's class overloads, a logger by class).
// C++ has no reflection, so ClassValue::Of<T>() captures at compile time what those callers need:
// the class's identity and full name, its bus id when it is a message, and how to make one when it
// is pooled. Cheap to copy; two values are equal when they stand for the same class.
#pragma once

#include "game/framework/IEventMessage.h"
#include "game/framework/IReference.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace ember {

class ClassValue {
 public:
  using Factory = IReference* (*)();
  static constexpr std::int32_t kNoEventId = -1;  // the class is not a bus message

  template <class T>
  static ClassValue Of() {
    ClassValue value(typeid(T));
    if constexpr (std::is_base_of_v<IEventMessage, T>) value._eventId = EventIdOf<T>();
    if constexpr (std::is_base_of_v<IReference, T>) {
      value._isReference = true;
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        value._factory = &make<T>;
        value._size = sizeof(T);
      }
    }
    return value;
  }

  const std::type_info& Info() const { return *_info; }
  std::string FullName() const;  // with its namespaces: "ember::EnergyChangeEvent"
  std::int32_t EventId() const { return _eventId; }
  bool IsReference() const { return _isReference; }  // whether the pool may hold it
  Factory MakeFunction() const { return _factory; }  // null: abstract or no parameterless constructor
  std::size_t Size() const { return _size; }         // 0 without a factory

  friend bool operator==(const ClassValue& a, const ClassValue& b) { return *a._info == *b._info; }

 private:
  explicit ClassValue(const std::type_info& info) : _info(&info) {}
  template <class T>
  static IReference* make() {
    return new T();
  }

  const std::type_info* _info;
  std::int32_t _eventId = kNoEventId;
  bool _isReference = false;
  Factory _factory = nullptr;
  std::size_t _size = 0;
};

}  // namespace ember
