// RecordText: builds a record's text form "{ Label:value,Label:value,}" (blank after the opening
// brace, a comma before the closing one). A debugging aid; nothing parses it.
#pragma once

#include "game/config/EnumName.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cfg {

// Collects label and value pairs into one growing string. The typed add overloads turn their value
// into text and end in the string_view overload, which alone writes the separators. Nested records
// are rendered through their own ToString, so the text form recurses.
class RecordText {
 public:
  RecordText& add(std::string_view label, std::string_view value);
  RecordText& add(std::string_view label, const std::string& value) { return add(label, std::string_view(value)); }
  // Needed for literals: without it a const char* would prefer the built-in conversion to bool,
  // and the bool overload below would call itself forever.
  RecordText& add(std::string_view label, const char* value) { return add(label, std::string_view(value)); }
  RecordText& add(std::string_view label, std::int32_t value) { return add(label, std::to_string(value)); }
  RecordText& add(std::string_view label, std::int64_t value) { return add(label, std::to_string(value)); }
  RecordText& add(std::string_view label, float value);
  RecordText& add(std::string_view label, bool value) { return add(label, value ? "True" : "False"); }
  // An empty optional leaves nothing after the colon: "Label:".
  RecordText& add(std::string_view label, const std::optional<std::int64_t>& value) {
    return add(label, value ? std::to_string(*value) : std::string());
  }
  RecordText& add(std::string_view label, const std::vector<std::string>& values);
  RecordText& add(std::string_view label, const std::vector<std::vector<std::int32_t>>& rows);
  // Takes part only for types that have a nameOf function.
  template <class E, class = decltype(nameOf(E{}))>
  RecordText& add(std::string_view label, E value) {
    return add(label, enumText(value));
  }
  template <class R>
  RecordText& add(std::string_view label, const std::shared_ptr<const R>& record) {
    return add(label, record ? record->ToString() : std::string());
  }
  // A null record keeps its place as an empty entry between the commas.
  template <class R>
  RecordText& add(std::string_view label, const std::vector<std::shared_ptr<const R>>& records) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const auto& r : records) texts.push_back(r ? r->ToString() : std::string());
    return add(label, texts);
  }

  // Closes a copy, so the builder is unchanged and can take more fields afterwards.
  std::string str() const { return _text + ",}"; }

 private:
  std::string _text = "{ ";
  bool _first = true;
};

// Shortest decimal text that reads back as the same float ("1.5", "0.1", "3").
std::string floatText(float value);

}  // namespace ember::cfg
