// FileWriterAppender: the log file, its folder and the rotation, all through descriptors opened
// without following links.

#include "game/framework/FileWriterAppender.h"

#include "engine/core/App.h"

#include "game/framework/FileHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ember {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxNameTries = 100;  // starts within one second that each get a file of their own

bool staysInside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

std::runtime_error failure(const std::string& what, const fs::path& where, int error) {
  return std::runtime_error(what + " " + quoted(where) + ": " + std::strerror(error));
}

// Closes on every way out of the constructor.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
};

// The folder path/part under the open folder parent, made when missing; never through a link.
Fd openSubfolder(int parent, const fs::path& part, const fs::path& where) {
  if (::mkdirat(parent, part.c_str(), 0755) != 0 && errno != EEXIST)
    throw failure("cannot create the log folder", where, errno);
  Fd folder(::openat(parent, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (folder.fd >= 0) return folder;
  const int error = errno;
  struct stat st {};
  if (::fstatat(parent, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(st.st_mode))
      throw std::runtime_error("the log folder " + quoted(where) +
                               " is a link; log files are written only to a real folder inside the data folder");
    if (!S_ISDIR(st.st_mode)) throw std::runtime_error("the log folder " + quoted(where) + " is not a folder");
  }
  throw failure("cannot open the log folder", where, error);
}

// "name.log", then "name-2.log", "name-3.log", ...
fs::path nameTry(const fs::path& file, int n) {
  if (n == 1) return file;
  return file.stem().string() + "-" + std::to_string(n) + file.extension().string();
}

}  // namespace

FileWriterAppender::FileWriterAppender(const fs::path& folderPath, const fs::path& file, int maxFileCount) {
  if (!staysInside(folderPath) || !staysInside(file) || file.has_parent_path())
    throw std::invalid_argument("log files stay inside the game's data folder: \"" + folderPath.string() + "\", \"" +
                                file.string() + "\"");
  const fs::path data = eng::App::dataFolder();
  const fs::path folder = data / folderPath;
  _filePath = folder / file;

  // The data folder is the player's choice (it may be a link); from there on only real folders.
  std::error_code ec;
  if (!fs::create_directories(data, ec) && ec)
    throw std::runtime_error("cannot create the data folder " + quoted(data) + ": " + ec.message());
  Fd current(::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (current.fd < 0) throw failure("cannot open the data folder", data, errno);
  fs::path where = data;
  for (const auto& part : folderPath) {
    where /= part;
    Fd next = openSubfolder(current.fd, part, where);
    std::swap(current.fd, next.fd);
  }

  // Rotation: at most maxFileCount - 1 of the folder's own files stay (none for a count of 0 or below).
  const auto own =
      FileHelper::OldestFileNamesAt(current.fd, std::numeric_limits<int>::max(), file.extension().string());
  const long long count = static_cast<long long>(own.size());
  const long long excess = std::min(count, count - static_cast<long long>(maxFileCount) + 1);
  for (long long i = 0; i < excess; ++i) {
    const std::string& name = own[static_cast<std::size_t>(i)];
    if (::unlinkat(current.fd, name.c_str(), 0) != 0 && errno != ENOENT)
      throw failure("cannot delete the old log file", folder / name, errno);
  }

  // A new file of our own: whatever already has the name (a link, another start's log) is left alone.
  for (int n = 1; n <= kMaxNameTries; ++n) {
    const fs::path name = nameTry(file, n);
    const int fd =
        ::openat(current.fd, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      _fileFd = fd;
      _filePath = folder / name;
      return;
    }
    if (errno != EEXIST) throw failure("cannot create the log file", folder / name, errno);
  }
  throw std::runtime_error("cannot create the log file " + quoted(_filePath) + ": " + std::to_string(kMaxNameTries) +
                           " files of that name already exist");
}

FileWriterAppender::~FileWriterAppender() {
  if (_fileFd >= 0) ::close(_fileFd);
}

void FileWriterAppender::Write(std::string_view bytes) {
  while (_fileFd >= 0 && !bytes.empty()) {
    const ssize_t n = ::write(_fileFd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      _failure = "cannot write the log file " + quoted(_filePath) + ": " + std::strerror(n < 0 ? errno : ENOSPC);
      ::close(_fileFd);
      _fileFd = -1;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FileWriterAppender::WriteLine(Logger& /*logger*/, LogLevel /*logLevel*/, std::string_view message) {
  std::string line;
  line.reserve(message.size() + 1);
  line.append(message).push_back('\n');  // one write: lines of several threads never interleave
  std::lock_guard lock(_lock);
  Write(line);
}

void FileWriterAppender::ClearFile() {
  std::lock_guard lock(_lock);
  if (_fileFd < 0) return;
  if (::ftruncate(_fileFd, 0) != 0) {
    _failure = "cannot empty the log file " + quoted(_filePath) + ": " + std::strerror(errno);
    return;
  }
  Write("\n");  // appending: the file's end is its start now
}

std::string FileWriterAppender::Failure() const {
  std::lock_guard lock(_lock);
  return _failure;
}

}  // namespace ember
