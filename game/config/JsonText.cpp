// JsonText: nlohmann's parser with a watcher told of every container and key as it is read, so a
// fault is refused before the value it would build exists.

#include "game/config/JsonText.h"

#include "game/config/ShownText.h"
#include "game/config/TableFormatError.h"

#include <set>
#include <string>
#include <vector>

namespace ember::cfg {

namespace {

// One open array or object while parsing.
struct Open {
  bool object = false;
  std::size_t children = 0;  // elements or members begun so far
  std::string key;           // the member being read (objects)
  std::set<std::string, std::less<>> keys;
};

// A member name on a field path: long ones cut, so a hostile name cannot flood the message.
std::string pathName(const std::string& name) { return name.size() <= kShownTextBytes ? name : shownText(name, false); }

class Watcher {
 public:
  Watcher(const std::string& file, bool rootHoldsRecords) : _file(file), _records(rootHoldsRecords) {}

  void open(bool object) {
    beginChild();
    if (_open.size() >= kMaxJsonDepth) {
      fail("arrays and objects nested at most " + std::to_string(kMaxJsonDepth) + " deep", "deeper nesting");
    }
    _open.push_back(Open{.object = object});
  }
  void close() { _open.pop_back(); }
  void key(const std::string& name) {
    Open& top = _open.back();
    top.key = name;
    ++top.children;
    if (!top.keys.insert(top.key).second) {
      fail("each member name once in an object", "the member " + shownText(top.key) + " a second time");
    }
  }
  void value() { beginChild(); }

 private:
  void beginChild() {
    if (!_open.empty() && !_open.back().object) ++_open.back().children;
  }

  // The record is the root's child being read; the field is the path below it.
  [[noreturn]] void fail(const std::string& expected, const std::string& found) const {
    std::string record;
    std::string field;
    for (std::size_t i = 0; i < _open.size(); ++i) {
      const Open& level = _open[i];
      if (i == 0 && _records) {
        if (level.children > 0) record = "#" + std::to_string(level.children - 1);
        continue;
      }
      if (level.object) {
        if (!level.key.empty() || level.children > 0) field += (field.empty() ? "" : ".") + pathName(level.key);
      } else if (level.children > 0) {
        field += "[" + std::to_string(level.children - 1) + "]";
      }
    }
    throw TableFormatError(_file, record, field, expected, found);
  }

  const std::string& _file;
  bool _records;
  std::vector<Open> _open;
};

// nlohmann's own tree builder, told of every event first. (Its callback parser would do the same
// but scans the parent array after every object it ends: a table of many records took quadratic
// time.)
class WatchedTree {
 public:
  WatchedTree(Json& result, Watcher& watcher) : _tree(result, /*allow_exceptions=*/true), _watcher(watcher) {}

  bool null() {
    return primitive([&] { return _tree.null(); });
  }
  bool boolean(bool v) {
    return primitive([&] { return _tree.boolean(v); });
  }
  bool number_integer(Json::number_integer_t v) {
    return primitive([&] { return _tree.number_integer(v); });
  }
  bool number_unsigned(Json::number_unsigned_t v) {
    return primitive([&] { return _tree.number_unsigned(v); });
  }
  bool number_float(Json::number_float_t v, const Json::string_t& text) {
    return primitive([&] { return _tree.number_float(v, text); });
  }
  bool string(Json::string_t& v) {
    return primitive([&] { return _tree.string(v); });
  }
  bool binary(Json::binary_t& v) {
    return primitive([&] { return _tree.binary(v); });
  }
  bool start_object(std::size_t elements) {
    _watcher.open(true);
    return _tree.start_object(elements);
  }
  bool key(Json::string_t& name) {
    _watcher.key(name);
    return _tree.key(name);
  }
  bool end_object() {
    _watcher.close();
    return _tree.end_object();
  }
  bool start_array(std::size_t elements) {
    _watcher.open(false);
    return _tree.start_array(elements);
  }
  bool end_array() {
    _watcher.close();
    return _tree.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return _tree.parse_error(position, token, error);  // throws the error
  }

 private:
  template <class F>
  bool primitive(F&& build) {
    _watcher.value();
    return build();
  }

  nlohmann::detail::json_sax_dom_parser<Json> _tree;
  Watcher& _watcher;
};

}  // namespace

Json parseJsonText(std::string_view text, const std::string& file, bool rootHoldsRecords) {
  if (text.size() > kMaxJsonBytes) {
    throw TableFormatError(file, "", "", "at most " + std::to_string(kMaxJsonBytes) + " bytes",
                           std::to_string(text.size()) + " bytes");
  }
  Watcher watcher(file, rootHoldsRecords);
  try {
    Json result;
    WatchedTree tree(result, watcher);
    Json::sax_parse(text, &tree);
    return result;
  } catch (const Json::exception& error) {
    // A parse error, or a number too large to hold (out_of_range.406). what() reads
    // "[json.exception.parse_error.101] parse error at line 1, ..."; keep the useful part.
    std::string detail = error.what();
    if (const auto cut = detail.find("] "); cut != std::string::npos) detail.erase(0, cut + 2);
    throw TableFormatError(file, "", "", "valid JSON text", detail);
  }
}

}  // namespace ember::cfg
