// RecordReader: reads the fields of one record from a JSON object by the format's rules: every
// field required and of its declared JSON kind, members looked up without inserting, extra
// members ignored. Knows where it reads (file, record, field path) so every error says so.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember::cfg {

using Json = nlohmann::ordered_json;

// What a value is, for error messages: "the string \"5\"", "null", "nothing (member missing)".
// Never dumps a whole array or object (a hostile file may nest deeply).
std::string describeJson(const Json* value);

class RecordReader {
 public:
  // object must outlive the reader. record: "#3"; prefix: "" for a top-level record,
  // "Level[2]" for a nested one.
  RecordReader(const Json& object, std::string file, std::string record, std::string prefix = {});

  // Adds the record's key to its label once read, so later errors name the record by key.
  void identify(std::string_view keyField, std::string_view keyText);

  std::string text(std::string_view key) const;
  std::int32_t int32(std::string_view key) const;  // truncated toward zero
  std::int64_t int64(std::string_view key) const;
  float float32(std::string_view key) const;
  bool boolean(std::string_view key) const;
  template <class E>
  E enumeration(std::string_view key) const {  // any 32-bit value loads; callers check members
    return static_cast<E>(int32(key));
  }
  std::optional<std::int64_t> optionalInt64(std::string_view key) const;  // missing or null: none
  std::vector<std::string> textList(std::string_view key) const;
  std::vector<std::vector<std::int32_t>> int32Rows(std::string_view key) const;

  // A record of type R read from the object under key (R has a constructor from RecordReader&).
  template <class R>
  std::shared_ptr<const R> nested(std::string_view key) const {
    const Json& object = require(key, Kind::Object, "an object");
    RecordReader inner(object, _file, _record, fieldPath(key));
    return std::make_shared<R>(inner);
  }

  // One R per element of the array under key, in document order; each element an object.
  template <class R>
  std::vector<std::shared_ptr<const R>> list(std::string_view key) const {
    const Json& array = require(key, Kind::Array, "an array of objects");
    std::vector<std::shared_ptr<const R>> records;
    records.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      const Json& element = array.at(i);
      std::string path = elementPath(key, i);
      if (!element.is_object()) fail(path, "an object", describeJson(&element));
      RecordReader inner(element, _file, _record, std::move(path));
      records.push_back(std::make_shared<R>(inner));
    }
    return records;
  }

  // For checks beyond the JSON kinds (the late-failing cases refused at load).
  [[noreturn]] void fail(const std::string& field, const std::string& expected, const std::string& found) const;
  std::string fieldPath(std::string_view key) const;
  std::string elementPath(std::string_view key, std::size_t index) const;
  const std::string& file() const { return _file; }
  const std::string& record() const { return _record; }  // "#3 (ID \"Plugin_15\")" once identified

 private:
  const Json* member(std::string_view key) const;  // null when absent; never inserts
  enum class Kind { String, Number, Boolean, Object, Array };
  const Json& require(std::string_view key, Kind kind, const char* expected) const;
  std::int32_t toInt32(const Json& number, const std::string& path) const;

  const Json& _object;
  std::string _file;
  std::string _record;
  std::string _prefix;
};

}  // namespace ember::cfg
