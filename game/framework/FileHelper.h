// FileHelper: the oldest files of a folder, for log rotation. Only regular files directly in the
// folder count (no symlinks, no sub-folders), optionally only those with one extension; ordered by
// last write time, then by name. Any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class FileHelper {
 public:
  // At most n of them, oldest first; none, after a warning "目录不存在", when the folder is missing.
  static std::vector<std::filesystem::path> GetNOldestFiles(const std::filesystem::path& path, int n,
                                                            std::string_view extension = {});
  // The same for a folder already open (folderFd from open(O_DIRECTORY), kept by the caller): the
  // names, for the *at calls on that descriptor, so a folder swapped for a link meanwhile is never
  // listed instead. None when the folder cannot be read.
  static std::vector<std::string> OldestFileNamesAt(int folderFd, int n, std::string_view extension = {});
};

}  // namespace ember
