// RecordFields: a record's one field list, which drives both its reading (FieldReading.h, in the
// record's .cpp) and its text form, so a JSON key, a label and the field order are written once.
// A record lists its fields in a static Fields() as field(...) entries; a table record's key is
// its first entry, keyField(...). Names no JSON: headers that include it stay light.
#pragma once

#include "game/config/RecordText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace ember::cfg {

template <class C, class T, bool IsKey = false>
struct RecordField {
  using Value = T;
  static constexpr bool kIsKey = IsKey;

  std::string_view json;   // the member's key in the record's JSON object
  std::string_view label;  // its label in the text form
  T C::*member;
};

// JSON key and label alike, as in every game table.
template <class C, class T>
constexpr RecordField<C, T> field(std::string_view name, T C::*member) {
  return {name, name, member};
}

// The sample table labels its fields apart from their JSON keys.
template <class C, class T>
constexpr RecordField<C, T> field(std::string_view json, std::string_view label, T C::*member) {
  return {json, label, member};
}

// The key: read first, then named in every later error of the record.
template <class C, class T>
constexpr RecordField<C, T, true> keyField(std::string_view name, T C::*member) {
  return {name, name, member};
}

// The key entry of a table record R.
template <class R>
constexpr auto keyFieldOf() {
  static_assert(std::tuple_element_t<0, decltype(R::Fields())>::kIsKey, "a table record lists its key first");
  return std::get<0>(R::Fields());
}

// "{ Label:value,Label:value,}" in list order.
template <class R>
std::string fieldsText(const R& record) {
  RecordText text;
  std::apply([&](const auto&... fields) { (text.add(fields.label, record.*fields.member), ...); }, R::Fields());
  return text.str();
}

}  // namespace ember::cfg
