// FileHelper: the oldest files of a folder, for log rotation. Only regular files directly in the
// folder count (no symlinks, no sub-folders), optionally only those with one extension; ordered by
// last write time, then by name. Any thread.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ember {

class FileHelper {
 public:
  // At most n of them, oldest first; none, after a warning "目录不存在", when the folder is missing.
  static std::vector<std::filesystem::path> GetNOldestFiles(const std::filesystem::path& path, int n,
                                                            std::string_view extension = {});
};

}  // namespace ember
