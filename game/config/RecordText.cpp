// RecordText: lists as "[a,b]"; an inner integer array shows as its type label "int[]", not its
// entries, as the format's own tools print it.

#include "game/config/RecordText.h"

#include <array>
#include <charconv>

namespace ember::cfg {

RecordText& RecordText::add(std::string_view label, std::string_view value) {
  if (!_first) _text += ',';
  _first = false;
  _text.append(label);
  _text += ':';
  _text.append(value);
  return *this;
}

RecordText& RecordText::add(std::string_view label, float value) { return add(label, floatText(value)); }

RecordText& RecordText::add(std::string_view label, const std::vector<std::string>& values) {
  std::string list = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) list += ',';
    list += values[i];
  }
  list += ']';
  return add(label, list);
}

RecordText& RecordText::add(std::string_view label, const std::vector<std::vector<std::int32_t>>& rows) {
  return add(label, std::vector<std::string>(rows.size(), "int[]"));
}

std::string floatText(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace ember::cfg
