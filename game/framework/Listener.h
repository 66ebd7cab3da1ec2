// Listener: a bus listener bound to one method of one object. Two listeners are equal when they
// call the same method on the same object, so a listener made anew from the same pair removes the
// one registered earlier. The object must outlive its registration: unsubscribe in onDestroy.
//
//   EventBus::AddListener<EnergyChangeEvent>(Listener::Of<&SimUI_EnergyBar::OnEnergyChange>(this));
//
// The method takes the message as IEventMessage& (and tests the class itself) or as the concrete
// message class&; a typed listener filed under another class's id is never called.
#pragma once

#include "game/framework/IEventMessage.h"

#include <cstdint>
#include <type_traits>

namespace ember {

namespace detail {
template <auto Method>
struct ListenerMethod;
template <class C, class A, void (C::*Method)(A&)>
struct ListenerMethod<Method> {
  using Class = C;
  using Arg = A;
};
// One address per method: the identity of the method half of a listener.
template <auto Method>
inline constexpr char kListenerMethodTag = 0;
}  // namespace detail

class Listener {
 public:
  template <auto Method, class C>
  static Listener Of(C* target) {
    using Traits = detail::ListenerMethod<Method>;
    using Class = typename Traits::Class;
    static_assert(std::is_base_of_v<IEventMessage, typename Traits::Arg>,
                  "Listener::Of: the method must take IEventMessage& or a message class&");
    Class* object = target;  // the method's own class, so a derived pointer gives the same identity
    std::int32_t takes = kAnyClass;
    if constexpr (!std::is_same_v<typename Traits::Arg, IEventMessage>) takes = EventIdOf<typename Traits::Arg>();
    return Listener(static_cast<void*>(object), &detail::kListenerMethodTag<Method>, &call<Method>, takes);
  }

  void operator()(IEventMessage& message) const { _call(_target, message); }
  const void* target() const { return _target; }
  // Whether it can take messages filed under that id: a typed listener takes its own class only.
  // The bus files it nowhere else, so a call needs no test of the class.
  bool takes(std::int32_t eventId) const { return _takes == kAnyClass || _takes == eventId; }

  friend bool operator==(const Listener& a, const Listener& b) {
    return a._target == b._target && a._method == b._method;
  }

 private:
  using Call = void (*)(void*, IEventMessage&);
  static constexpr std::int32_t kAnyClass = -1;
  Listener(void* target, const void* method, Call call, std::int32_t takes)
      : _target(target), _method(method), _call(call), _takes(takes) {}

  template <auto Method>
  static void call(void* target, IEventMessage& message) {
    using Traits = detail::ListenerMethod<Method>;
    auto* object = static_cast<typename Traits::Class*>(target);
    if constexpr (std::is_same_v<typename Traits::Arg, IEventMessage>)
      (object->*Method)(message);
    else
      (object->*Method)(static_cast<typename Traits::Arg&>(message));  // filed under its class only
  }

  void* _target;
  const void* _method;
  Call _call;
  std::int32_t _takes;  // the one class id it takes, or kAnyClass
};

}  // namespace ember
