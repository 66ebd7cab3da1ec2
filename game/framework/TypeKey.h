// TypeKeyOf<T>(): one distinct address per type, complete or not. Handles that hold a target of a
// layer above without naming its class keep this key beside it, to type the target back safely.
#pragma once

namespace ember {

namespace detail {
template <class T>
inline constexpr char kTypeKey = 0;
}  // namespace detail

template <class T>
constexpr const void* TypeKeyOf() {
  return &detail::kTypeKey<T>;
}

}  // namespace ember
