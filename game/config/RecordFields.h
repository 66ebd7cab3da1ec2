// RecordFields: a record's one field list, which drives both its reading and its text form, so
// a JSON key, a label and the field order are written once. A record lists its fields in a
// static Fields() as field(...) entries; a table record's key is its first entry, keyField(...).
#pragma once

#include "game/config/RecordReader.h"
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

// The field's C++ type picks the JSON rule it is read by.
inline void readValue(const RecordReader& reader, std::string_view key, std::string& out) { out = reader.text(key); }
inline void readValue(const RecordReader& reader, std::string_view key, std::int32_t& out) { out = reader.int32(key); }
inline void readValue(const RecordReader& reader, std::string_view key, std::int64_t& out) { out = reader.int64(key); }
inline void readValue(const RecordReader& reader, std::string_view key, float& out) { out = reader.float32(key); }
inline void readValue(const RecordReader& reader, std::string_view key, bool& out) { out = reader.boolean(key); }
inline void readValue(const RecordReader& reader, std::string_view key, std::optional<std::int64_t>& out) {
  out = reader.optionalInt64(key);
}
inline void readValue(const RecordReader& reader, std::string_view key, std::vector<std::string>& out) {
  out = reader.textList(key);
}
inline void readValue(const RecordReader& reader, std::string_view key, std::vector<std::vector<std::int32_t>>& out) {
  out = reader.int32Rows(key);
}
template <class E>
requires std::is_enum_v<E>
void readValue(const RecordReader& reader, std::string_view key, E& out) { out = reader.enumeration<E>(key); }
template <class R>
void readValue(const RecordReader& reader, std::string_view key, std::shared_ptr<const R>& out) {
  out = reader.nested<R>(key);
}
template <class R>
void readValue(const RecordReader& reader, std::string_view key, std::vector<std::shared_ptr<const R>>& out) {
  out = reader.list<R>(key);
}

// Reads every listed field in list order; the first fault throws TableFormatError.
template <class R>
void readFields(R& record, RecordReader& reader) {
  std::apply(
      [&](const auto&... fields) {
        const auto readOne = [&](const auto& f) {
          auto& value = record.*f.member;
          readValue(reader, f.json, value);
          if constexpr (std::remove_cvref_t<decltype(f)>::kIsKey) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
              reader.identify(f.json, value);
            } else {
              reader.identify(f.json, std::to_string(value));
            }
          }
        };
        (readOne(fields), ...);
      },
      R::Fields());
}

// "{ Label:value,Label:value,}" in list order.
template <class R>
std::string fieldsText(const R& record) {
  RecordText text;
  std::apply([&](const auto&... fields) { (text.add(fields.label, record.*fields.member), ...); }, R::Fields());
  return text.str();
}

}  // namespace ember::cfg
