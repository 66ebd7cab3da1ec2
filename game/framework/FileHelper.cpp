// FileHelper: listing and ordering a folder's files.

#include "game/framework/FileHelper.h"

#include "game/framework/MyLog.h"

#include <algorithm>
#include <utility>

namespace ember {

std::vector<std::filesystem::path> FileHelper::GetNOldestFiles(const std::filesystem::path& path, int n,
                                                               std::string_view extension) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    MyLog::Warning("目录不存在");
    return {};
  }
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  for (const auto& entry : fs::directory_iterator(path, ec)) {
    if (entry.is_symlink(ec) || !entry.is_regular_file(ec)) continue;  // never follow a link out
    if (!extension.empty() && entry.path().extension() != extension) continue;
    files.emplace_back(entry.last_write_time(ec), entry.path());
  }
  std::sort(files.begin(), files.end());  // by time, then by name
  std::vector<fs::path> out;
  for (const auto& [time, file] : files) {
    if (static_cast<int>(out.size()) >= n) break;
    out.push_back(file);
  }
  return out;
}

}  // namespace ember
