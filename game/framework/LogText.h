// LogText: how MyLog turns its parts into text, run together without separators. A null text,
// a nullptr or an empty optional adds nothing. Floats print in their general form with at most 7
// significant digits (12.5, 0.0078125, 1.234568E+07), the same form as the line's seconds.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ember::LogText {

void appendFloat(std::string& out, float value);    // general form, at most 7 significant digits
void appendDouble(std::string& out, double value);  // general form, at most 15 significant digits

inline void append(std::string& out, std::string_view s) { out += s; }
inline void append(std::string& out, const std::string& s) { out += s; }
inline void append(std::string& out, const char* s) {
  if (s) out += s;
}
inline void append(std::string& out, std::nullptr_t) {}
inline void append(std::string& out, char c) { out += c; }
inline void append(std::string& out, bool b) { out += b ? "True" : "False"; }
inline void append(std::string& out, float f) { appendFloat(out, f); }
inline void append(std::string& out, double d) { appendDouble(out, d); }
template <std::integral I>
requires(!std::same_as<I, bool> && !std::same_as<I, char>) void append(std::string& out, I i) {
  out += std::to_string(i);
}
// An enumeration with an EnumName overload prints its name, any other its number.
template <class E>
requires std::is_enum_v<E>
void append(std::string& out, E e) {
  if constexpr (requires { EnumName(e); })
    out += EnumName(e);
  else
    out += std::to_string(static_cast<std::underlying_type_t<E>>(e));
}
// Records and other objects that describe themselves.
template <class T>
requires requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string_view>;
}
void append(std::string& out, const T& t) { out += t.ToString(); }
template <class T>
void append(std::string& out, const std::optional<T>& o) {
  if (o) append(out, *o);
}

}  // namespace ember::LogText
