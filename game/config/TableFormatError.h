// TableFormatError: a configuration table that cannot be read; names the file, the record,
// the field and what was expected there, so whoever edits the table sees where to look.
// Thrown by the table readers; the table set is then abandoned as a whole.
#pragma once

#include <stdexcept>
#include <string>

namespace ember::cfg {

class TableFormatError : public std::runtime_error {
 public:
  // file: "plugin_tbplugin.json"; record: "#3 (ID \"Plugin_15\")", empty for file-level faults;
  // field: "Level[2].ElementsNum[0]", empty for whole-record faults; expected: "a string";
  // found: what stood there instead ("the number 5", "nothing (member missing)").
  TableFormatError(std::string file, std::string record, std::string field, std::string expected, std::string found);

  const std::string& file() const { return _file; }
  const std::string& record() const { return _record; }
  const std::string& field() const { return _field; }
  const std::string& expected() const { return _expected; }
  const std::string& found() const { return _found; }

 private:
  std::string _file;
  std::string _record;
  std::string _field;
  std::string _expected;
  std::string _found;
};

}  // namespace ember::cfg
