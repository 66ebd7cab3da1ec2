// FileWriterAppender: an appender (fits LogDelegate) that adds each line to one log file inside
// the game's data folder. When made it keeps the folder's own log files (those with the file's
// extension) below maxFileCount by deleting the oldest, so the file written next is at most the
// maxFileCount-th. One appender may be called from several threads: writes take its lock.
#pragma once

#include "game/framework/Logger.h"

#include <filesystem>
#include <mutex>
#include <string_view>

namespace ember {

class FileWriterAppender {
 public:
  // folderPath is relative to the data folder (eng::App::dataFolder) and may not leave it; throws
  // std::invalid_argument for an absolute path, a ".." step or a file name with a folder in it.
  FileWriterAppender(const std::filesystem::path& folderPath, const std::filesystem::path& file, int maxFileCount);

  void WriteLine(Logger& logger, LogLevel logLevel, std::string_view message);  // the message and a line end
  void ClearFile();                                                             // leaves one line end
  const std::filesystem::path& FilePath() const { return _filePath; }

 private:
  std::filesystem::path _filePath;
  std::mutex _lock;
};

}  // namespace ember
