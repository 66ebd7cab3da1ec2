// FileWriterAppender: the log file, its folder and the rotation.

#include "game/framework/FileWriterAppender.h"

#include "engine/core/App.h"

#include "game/framework/FileHelper.h"

#include <fstream>
#include <stdexcept>

namespace ember {
namespace fs = std::filesystem;

namespace {

bool staysInside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

FileWriterAppender::FileWriterAppender(const fs::path& folderPath, const fs::path& file, int maxFileCount) {
  if (!staysInside(folderPath) || !staysInside(file) || file.has_parent_path())
    throw std::invalid_argument("log files stay inside the game's data folder: \"" + folderPath.string() + "\", \"" +
                                file.string() + "\"");
  const fs::path folder = eng::App::dataFolder() / folderPath;
  _filePath = folder / file;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder);
    return;
  }
  const std::string extension = file.extension().string();
  const auto own = FileHelper::GetNOldestFiles(folder, 1 << 30, extension);
  const int count = static_cast<int>(own.size());
  if (count < maxFileCount) return;
  for (int i = 0; i < count - maxFileCount + 1; ++i) fs::remove(own[static_cast<std::size_t>(i)]);
}

void FileWriterAppender::WriteLine(Logger& /*logger*/, LogLevel /*logLevel*/, std::string_view message) {
  std::lock_guard lock(_lock);
  std::ofstream out(_filePath, std::ios::app | std::ios::binary);
  out << message << '\n';
}

void FileWriterAppender::ClearFile() {
  std::lock_guard lock(_lock);
  std::ofstream out(_filePath, std::ios::trunc | std::ios::binary);
  out << '\n';
}

}  // namespace ember
