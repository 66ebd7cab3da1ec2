// EnumName: explicit name tables for the table enumerations (there is no reflection).
// A table may hold a value that no member has; its text is then the bare number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ember::cfg {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E, std::size_t N>
constexpr std::optional<std::string_view> findEnumName(const std::array<EnumEntry<E>, N>& names, E value) {
  for (const auto& entry : names) {
    if (entry.value == value) return entry.name;
  }
  return std::nullopt;
}

// The member name, or the number when no member has the value.
template <class E>
std::string enumText(E value) {
  if (auto name = nameOf(value)) return std::string(*name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace ember::cfg
