// FieldReading: reads a record's field list (RecordFields.h) from JSON through RecordReader.
// Private to the configuration readers: only a record's .cpp includes it, so the JSON parser stays
// out of the headers the game includes.
#pragma once

#include "game/config/RecordFields.h"
#include "game/config/RecordReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace ember::cfg {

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

}  // namespace ember::cfg
