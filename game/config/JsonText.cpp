// JsonText: nlohmann's parser with a callback that watches every container and key as it is read,
// so a fault is refused before the value it would build exists.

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

  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        beginChild();
        if (_open.size() >= kMaxJsonDepth) {
          fail("arrays and objects nested at most " + std::to_string(kMaxJsonDepth) + " deep", "deeper nesting");
        }
        _open.push_back(Open{.object = event == Json::parse_event_t::object_start});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        _open.pop_back();
        break;
      case Json::parse_event_t::key: {
        Open& top = _open.back();
        top.key = parsed.get<std::string>();
        ++top.children;
        if (!top.keys.insert(top.key).second) {
          fail("each member name once in an object", "the member " + shownText(top.key) + " a second time");
        }
        break;
      }
      case Json::parse_event_t::value:
        beginChild();
        break;
    }
    return true;
  }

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

}  // namespace

Json parseJsonText(std::string_view text, const std::string& file, bool rootHoldsRecords) {
  if (text.size() > kMaxJsonBytes) {
    throw TableFormatError(file, "", "", "at most " + std::to_string(kMaxJsonBytes) + " bytes",
                           std::to_string(text.size()) + " bytes");
  }
  Watcher watcher(file, rootHoldsRecords);
  try {
    return Json::parse(text, std::ref(watcher));
  } catch (const Json::exception& error) {
    // A parse error, or a number too large to hold (out_of_range.406). what() reads
    // "[json.exception.parse_error.101] parse error at line 1, ..."; keep the useful part.
    std::string detail = error.what();
    if (const auto cut = detail.find("] "); cut != std::string::npos) detail.erase(0, cut + 2);
    throw TableFormatError(file, "", "", "valid JSON text", detail);
  }
}

}  // namespace ember::cfg
