// RecordReader: the per-kind reading rules. A number in quotes is not a number, 0 and 1 are not
// booleans, null fails every test but the optional one; out-of-range numbers are refused rather
// than wrapped, since a silently wrapped cost or count would surface much later in play.

#include "game/config/RecordReader.h"

#include "game/config/TableFormatError.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace ember::cfg {

namespace {

constexpr std::size_t kQuotedTextLimit = 40;  // bytes of a string value shown in an error

// Renders a string value for an error as a JSON string literal, so inner quotes and control
// characters come out escaped. Up to 40 bytes show whole; longer text is cut and gets "..." inside
// the quotes. A two-byte character on bytes 39 and 40 moves the cut from 40 back to 39, which
// drops the character instead of splitting it.
std::string quoted(const std::string& text) {
  std::string shown = text;
  if (shown.size() > kQuotedTextLimit) {
    std::size_t cut = kQuotedTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
    shown = shown.substr(0, cut) + "...";
  }
  // The replace handler puts a substitute character for invalid UTF-8. The default handler would
  // throw here and hide the error being reported.
  return Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// A null pointer means the member was absent, which is distinct from a JSON null. Arrays give only
// their element count and objects only their kind, so the text stays short whatever they hold.
std::string describeJson(const Json* value) {
  if (value == nullptr) return "nothing (member missing)";
  switch (value->type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value->get<bool>() ? "the boolean true" : "the boolean false";
    case Json::value_t::string:
      return "the string " + quoted(value->get_ref<const std::string&>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "the number " + value->dump();
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array of " + std::to_string(value->size()) + " elements";
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  return "an unreadable value";
}

RecordReader::RecordReader(const Json& object, std::string file, std::string record, std::string prefix)
    : _object(object), _file(std::move(file)), _record(std::move(record)), _prefix(std::move(prefix)) {}

// On a top-level record the label joins _record: "#3" becomes "#3 (ID "Plugin_15")". On a nested
// one it joins _prefix, so later field paths carry it and the outer record's label stays as it
// was. Each call appends, so call it once per reader, right after the key is read.
void RecordReader::identify(std::string_view keyField, std::string_view keyText) {
  std::string label = " (" + std::string(keyField) + " " + quoted(std::string(keyText)) + ")";
  if (_prefix.empty()) {
    _record += label;
  } else {
    _prefix += label;
  }
}

std::string RecordReader::fieldPath(std::string_view key) const {
  if (_prefix.empty()) return std::string(key);
  return _prefix + "." + std::string(key);
}

std::string RecordReader::elementPath(std::string_view key, std::size_t index) const {
  return fieldPath(key) + "[" + std::to_string(index) + "]";
}

void RecordReader::fail(const std::string& field, const std::string& expected, const std::string& found) const {
  throw TableFormatError(_file, _record, field, expected, found);
}

// The pointer refers into the JSON object the reader was built on and is valid only as long as
// that object is.
const Json* RecordReader::member(std::string_view key) const {
  // find() on a const object: asking for an absent key must never add it.
  const auto it = _object.find(key);
  return it == _object.end() ? nullptr : &*it;
}

// The shared gate for required members: an absent member, a null and a wrong kind all leave ok
// false and throw through fail. Since fail never returns, value is non-null at the final
// dereference.
const Json& RecordReader::require(std::string_view key, Kind kind, const char* expected) const {
  const Json* value = member(key);
  bool ok = false;
  if (value != nullptr) {
    switch (kind) {
      case Kind::String:
        ok = value->is_string();
        break;
      case Kind::Number:
        ok = value->is_number();
        break;
      case Kind::Boolean:
        ok = value->is_boolean();
        break;
      case Kind::Object:
        ok = value->is_object();
        break;
      case Kind::Array:
        ok = value->is_array();
        break;
    }
  }
  if (!ok) fail(fieldPath(key), expected, describeJson(value));
  return *value;
}

// Shared by int32 and int32Rows; the caller passes the finished path because an array entry has no
// key of its own.
std::int32_t RecordReader::toInt32(const Json& number, const std::string& path) const {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const char* expected = "a number in the 32-bit integer range";
  // Unsigned must be tested first, because is_number_integer is true for unsigned values as well.
  // Read as signed, 18446744073709551615 would become -1 and pass the range check.
  if (number.is_number_unsigned()) {
    const auto u = number.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(kMax)) fail(path, expected, describeJson(&number));
    return static_cast<std::int32_t>(u);
  }
  if (number.is_number_integer()) {
    const auto i = number.get<std::int64_t>();
    if (i < kMin || i > kMax) fail(path, expected, describeJson(&number));
    return static_cast<std::int32_t>(i);
  }
  // Truncation comes before the range check, so 2.9 gives 2, -2.9 gives -2, and 2147483647.5 is
  // still accepted as 2147483647.
  const double d = std::trunc(number.get<double>());
  // Written as a negated "in range" so that NaN, which fails every comparison, is refused too. The
  // cast below is undefined for a value outside the range.
  if (!(d >= static_cast<double>(kMin) && d <= static_cast<double>(kMax))) fail(path, expected, describeJson(&number));
  return static_cast<std::int32_t>(d);
}

std::string RecordReader::text(std::string_view key) const {
  return require(key, Kind::String, "a string").get<std::string>();
}

std::int32_t RecordReader::int32(std::string_view key) const {
  return toInt32(require(key, Kind::Number, "a number"), fieldPath(key));
}

std::int64_t RecordReader::int64(std::string_view key) const {
  const Json& number = require(key, Kind::Number, "a number");
  const char* expected = "a number in the 64-bit integer range";
  if (number.is_number_unsigned()) {
    const auto u = number.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      fail(fieldPath(key), expected, describeJson(&number));
    }
    return static_cast<std::int64_t>(u);
  }
  // A value stored as signed already fits 64 bits, so no range check is needed.
  if (number.is_number_integer()) return number.get<std::int64_t>();
  // 2^63 is exact as a double; the valid range is [-2^63, 2^63).
  constexpr double kTwo63 = 9223372036854775808.0;
  const double d = std::trunc(number.get<double>());
  // The upper bound is exclusive because the largest int64 has no exact double:
  // 9223372036854775807.0 is held as 2^63, one too many, and is refused.
  if (!(d >= -kTwo63 && d < kTwo63)) fail(fieldPath(key), expected, describeJson(&number));
  return static_cast<std::int64_t>(d);
}

// Only the magnitude is checked, before a narrowing that would be undefined beyond the float
// range. Lost precision is accepted: 16777217 reads as 16777216.
float RecordReader::float32(std::string_view key) const {
  const Json& number = require(key, Kind::Number, "a number");
  const double d = number.get<double>();
  if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) {
    fail(fieldPath(key), "a number in the 32-bit float range", describeJson(&number));
  }
  return static_cast<float>(d);
}

bool RecordReader::boolean(std::string_view key) const {
  return require(key, Kind::Boolean, "a boolean (true or false)").get<bool>();
}

// Only absence and null give none. A number goes on to int64, so one that is out of range still
// throws, and a fraction is truncated.
std::optional<std::int64_t> RecordReader::optionalInt64(std::string_view key) const {
  const Json* value = member(key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (!value->is_number()) fail(fieldPath(key), "a number, null or no member", describeJson(value));
  return int64(key);
}

// An empty array gives an empty list. One element of another kind, null included, fails the whole
// read and is named by position, such as "key[1]".
std::vector<std::string> RecordReader::textList(std::string_view key) const {
  const Json& array = require(key, Kind::Array, "an array of strings");
  std::vector<std::string> texts;
  texts.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    const Json& element = array.at(i);
    if (!element.is_string()) fail(elementPath(key, i), "a string", describeJson(&element));
    texts.push_back(element.get<std::string>());
  }
  return texts;
}

// Rows may be empty or differ in length; nothing here requires a rectangle. In [[1,2],[3,"4"]] the
// error names "key[1][1]".
std::vector<std::vector<std::int32_t>> RecordReader::int32Rows(std::string_view key) const {
  const Json& outer = require(key, Kind::Array, "an array of arrays of numbers");
  std::vector<std::vector<std::int32_t>> rows;
  rows.reserve(outer.size());
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const Json& inner = outer.at(i);
    const std::string rowPath = elementPath(key, i);
    if (!inner.is_array()) fail(rowPath, "an array of numbers", describeJson(&inner));
    std::vector<std::int32_t> row;
    row.reserve(inner.size());
    for (std::size_t j = 0; j < inner.size(); ++j) {
      const Json& entry = inner.at(j);
      const std::string entryPath = rowPath + "[" + std::to_string(j) + "]";
      if (!entry.is_number()) fail(entryPath, "a number", describeJson(&entry));
      row.push_back(toInt32(entry, entryPath));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ember::cfg
