// TableFormatError: builds the one-line message "file: record #i (key), field F: expected X, found Y".

#include "game/config/TableFormatError.h"

#include <utility>

namespace ember::cfg {

namespace {

// Joins the parts of a fault into one line and leaves out the label of an empty record, field or
// found part. The exception keeps the same parts for its accessors. With no record, the field
// follows the file name directly, as in "a.json: field ID: expected ...".
std::string describe(const std::string& file, const std::string& record, const std::string& field,
                     const std::string& expected, const std::string& found) {
  std::string text = file;
  if (!record.empty()) text += ": record " + record;
  if (!field.empty()) text += (record.empty() ? ": field " : ", field ") + field;
  text += ": expected " + expected;
  if (!found.empty()) text += ", found " + found;
  return text;
}

}  // namespace

// The base class is built first, so describe reads the parameters before the members are moved
// from them.
TableFormatError::TableFormatError(std::string file, std::string record, std::string field, std::string expected,
                                   std::string found)
    : std::runtime_error(describe(file, record, field, expected, found)),
      _file(std::move(file)),
      _record(std::move(record)),
      _field(std::move(field)),
      _expected(std::move(expected)),
      _found(std::move(found)) {}

}  // namespace ember::cfg
