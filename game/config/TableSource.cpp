// TableSource: parse errors become TableFormatError so every table fault reads the same way.
// Only regular files are read: a link to /dev/zero would be read until memory runs out and a
// FIFO would block for ever.

#include "game/config/TableSource.h"

#include "game/config/JsonText.h"
#include "game/config/TableFormatError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace ember::cfg {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReadable = "a readable regular file";

std::string kindName(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a special file (a FIFO)";
    case fs::file_type::character:
      return "a special file (a character device)";
    case fs::file_type::block:
      return "a special file (a block device)";
    case fs::file_type::socket:
      return "a special file (a socket)";
    default:
      return "not a regular file";
  }
}

std::string readRegularFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TableFormatError(path.string(), "", "", kReadable, std::strerror(errno));
  // Read in blocks, so a table of a few kB costs a few kB; one byte past the limit is enough to
  // refuse it, and a file that grows while read stops there too.
  std::array<char, std::size_t{64} * 1024> block;
  std::string text;
  while (text.size() <= kMaxJsonBytes) {
    const std::size_t want = std::min(block.size(), kMaxJsonBytes + 1 - text.size());
    in.read(block.data(), static_cast<std::streamsize>(want));
    if (in.bad()) throw TableFormatError(path.string(), "", "", kReadable, std::strerror(errno));
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (!in) break;  // the end of the file
  }
  if (text.size() > kMaxJsonBytes) {
    throw TableFormatError(path.string(), "", "", "at most " + std::to_string(kMaxJsonBytes) + " bytes",
                           "a larger file");
  }
  return text;
}

}  // namespace

std::string tableFileName(std::string_view tableName) { return std::string(tableName) + ".json"; }

std::optional<std::string> readTableFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(path, ec);
  if (ec && link.type() != fs::file_type::not_found) {
    throw TableFormatError(path.string(), "", "", kReadable, "no access (" + ec.message() + ")");
  }
  if (link.type() == fs::file_type::not_found) return std::nullopt;
  const fs::file_status target = fs::status(path, ec);  // links followed
  if (ec) {
    const std::string found = ec == std::errc::too_many_symbolic_link_levels ? "a loop of symbolic links"
                              : target.type() == fs::file_type::not_found    ? "a symbolic link to nothing"
                                                                             : "no access (" + ec.message() + ")";
    throw TableFormatError(path.string(), "", "", kReadable, found);
  }
  if (target.type() != fs::file_type::regular) {
    throw TableFormatError(path.string(), "", "", kReadable, kindName(target.type()));
  }
  const auto size = fs::file_size(path, ec);
  if (!ec && size > kMaxJsonBytes) {
    throw TableFormatError(path.string(), "", "", "at most " + std::to_string(kMaxJsonBytes) + " bytes",
                           std::to_string(size) + " bytes");
  }
  return readRegularFile(path);
}

std::string listFolderProblem(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (status.type() == fs::file_type::not_found) return "does not exist";
  if (ec) {
    return ec == std::errc::too_many_symbolic_link_levels ? "is a loop of symbolic links"
                                                          : "cannot be reached (" + ec.message() + ")";
  }
  if (status.type() != fs::file_type::directory) return "is not a folder";
  fs::directory_iterator listing(folder, ec);
  if (ec) return "cannot be listed (" + ec.message() + ")";
  return {};
}

TableSource folderTableSource(fs::path folder) {
  return [folder = std::move(folder)](std::string_view tableName) -> std::optional<std::string> {
    // A table that is missing or out of reach because the folder itself is (missing, no folder,
    // a loop of links) names the folder, not its first table.
    const auto folderFault = [&folder] {
      const std::string problem = listFolderProblem(folder);
      if (!problem.empty())
        throw TableFormatError(folder.string(), "", "", "a folder of tables", "a path that " + problem);
    };
    std::optional<std::string> text;
    try {
      text = readTableFile(folder / tableFileName(tableName));
    } catch (const TableFormatError&) {
      folderFault();
      throw;
    }
    if (!text) folderFault();
    return text;
  };
}

}  // namespace ember::cfg
