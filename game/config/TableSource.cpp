// TableSource: parse errors become TableFormatError so every table fault reads the same way.

#include "game/config/TableSource.h"

#include "game/config/TableFormatError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ember::cfg {

std::string tableFileName(std::string_view tableName) { return std::string(tableName) + ".json"; }

TableSource folderTableSource(std::filesystem::path folder) {
  return [folder = std::move(folder)](std::string_view tableName) -> std::optional<std::string> {
    const std::filesystem::path path = folder / tableFileName(tableName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    if (std::filesystem::is_directory(path, ec)) {
      throw TableFormatError(path.string(), "", "", "a readable file", "a folder");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableFormatError(path.string(), "", "", "a readable file", std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw TableFormatError(path.string(), "", "", "a readable file", std::strerror(errno));
    return text;
  };
}

Json readTableRoot(const TableSource& source, std::string_view tableName) {
  const std::string file = tableFileName(tableName);
  std::optional<std::string> text = source(tableName);
  if (!text) throw TableFormatError(file, "", "", "the table to be present (all seven are required)", "no such table");
  try {
    return Json::parse(*text);
  } catch (const Json::exception& error) {
    // A parse error, or a number too large to hold (out_of_range.406). what() reads
    // "[json.exception.parse_error.101] parse error at line 1, ..."; keep the useful part.
    std::string detail = error.what();
    if (const auto cut = detail.find("] "); cut != std::string::npos) detail.erase(0, cut + 2);
    throw TableFormatError(file, "", "", "valid JSON text", detail);
  }
}

}  // namespace ember::cfg
