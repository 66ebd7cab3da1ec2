// FileHelper: listing and ordering a folder's files.

#include "game/framework/FileHelper.h"

#include "game/framework/MyLog.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace ember {

std::vector<std::filesystem::path> FileHelper::GetNOldestFiles(const std::filesystem::path& path, int n,
                                                               std::string_view extension) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    MyLog::Warning("目录不存在");
    return {};
  }
  std::vector<std::filesystem::path> out;
  for (const std::string& name : OldestFileNamesAt(folder, n, extension)) out.push_back(path / name);
  ::close(folder);
  return out;
}

std::vector<std::string> FileHelper::OldestFileNamesAt(int folderFd, int n, std::string_view extension) {
  const int listed = ::dup(folderFd);  // closedir closes it; the caller keeps its own
  if (listed < 0) return {};
  DIR* dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return {};
  }
  ::rewinddir(dir);  // the duplicate shares the position of earlier listings
  std::vector<std::tuple<std::int64_t, long, std::string>> files;  // seconds, nanoseconds, name
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!extension.empty() && std::filesystem::path(name).extension() != extension) continue;
    struct stat st {};
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode)) continue;  // never a link (whose target may lie outside), never a folder
    files.emplace_back(st.st_mtim.tv_sec, st.st_mtim.tv_nsec, name);
  }
  ::closedir(dir);
  std::sort(files.begin(), files.end());  // by time, then by name
  std::vector<std::string> out;
  for (auto& [seconds, nanoseconds, name] : files) {
    if (static_cast<int>(out.size()) >= n) break;
    out.push_back(std::move(name));
  }
  return out;
}

}  // namespace ember
