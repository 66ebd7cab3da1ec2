// Listener: a bus listener bound to one method of one object. Two listeners are equal when they
// call the same method on the same object, so a listener made anew from the same pair removes the
// one registered earlier. The object must outlive its registration: unsubscribe in onDestroy.
//
//   EventBus::AddListener<EnergyChangeEvent>(Listener::Of<&SimUI_EnergyBar::OnEnergyChange>(this));
//
// The method takes the message as IEventMessage& (and tests the class itself) or as the concrete
// message class&, in which case a message of another class is ignored.
#pragma once

#include <type_traits>

#include "game/framework/IEventMessage.h"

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
    return Listener(static_cast<void*>(object), &detail::kListenerMethodTag<Method>, &call<Method>);
  }

  void operator()(IEventMessage& message) const { m_call(m_target, message); }
  const void* target() const { return m_target; }

  friend bool operator==(const Listener& a, const Listener& b) {
    return a.m_target == b.m_target && a.m_method == b.m_method;
  }

 private:
  using Call = void (*)(void*, IEventMessage&);
  Listener(void* target, const void* method, Call call) : m_target(target), m_method(method), m_call(call) {}

  template <auto Method>
  static void call(void* target, IEventMessage& message) {
    using Traits = detail::ListenerMethod<Method>;
    auto* object = static_cast<typename Traits::Class*>(target);
    if constexpr (std::is_same_v<typename Traits::Arg, IEventMessage>) {
      (object->*Method)(message);
    } else {
      if (message.EventId() != EventIdOf<typename Traits::Arg>()) return;  // another class: not ours
      (object->*Method)(static_cast<typename Traits::Arg&>(message));
    }
  }

  void* m_target;
  const void* m_method;
  Call m_call;
};

}  // namespace ember
