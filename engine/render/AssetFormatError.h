// AssetFormatError: a drawing asset (sprite atlas sheet, icon) that exists but cannot be used;
// names the file and the field so the fix is plain. Thrown by the loaders, never caught quietly.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class AssetFormatError : public std::runtime_error {
 public:
  AssetFormatError(const std::string& file, const std::string& field, const std::string& problem)
      : std::runtime_error(file + ": " + field + ": " + problem), m_file(file), m_field(field) {}
  const std::string& file() const { return m_file; }
  const std::string& field() const { return m_field; }

 private:
  std::string m_file;
  std::string m_field;
};

}  // namespace eng
