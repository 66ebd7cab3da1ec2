// FileWriterAppender: an appender (fits LogDelegate) that adds each line to one log file inside
// the game's data folder. When made it keeps the folder's own log files (those with the file's
// extension) below maxFileCount by deleting the oldest, so the file written next is at most the
// maxFileCount-th, then creates that file. One appender may be called from several threads: writes
// take its lock.
//
// Nothing outside the data folder is written or deleted: the log folder must be a real folder (no
// link on the way from the data folder), every file is reached through that open folder, links in
// it are neither followed nor deleted, and the log file is created new, never an existing entry.
#pragma once

#include "game/framework/Logger.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace ember {

class FileWriterAppender {
 public:
  // folderPath is relative to the data folder (eng::App::dataFolder) and may not leave it; throws
  // std::invalid_argument for an absolute path, a ".." step or a file name with a folder in it, and
  // std::runtime_error naming what failed and where when the folder or the file cannot be made, the
  // folder is a link or a file, or an old log cannot be deleted. When the name is taken (a start in
  // the same second), the file gets "-2", "-3", ... before its extension; FilePath gives it.
  FileWriterAppender(const std::filesystem::path& folderPath, const std::filesystem::path& file, int maxFileCount);
  ~FileWriterAppender();
  FileWriterAppender(const FileWriterAppender&) = delete;
  FileWriterAppender& operator=(const FileWriterAppender&) = delete;

  void WriteLine(Logger& logger, LogLevel logLevel, std::string_view message);  // the message and a line end
  void ClearFile();                                                             // leaves one line end
  const std::filesystem::path& FilePath() const { return _filePath; }
  // Why the file stopped taking lines (a full disk, ...), or empty; after a failure nothing more is
  // written.
  std::string Failure() const;

 private:
  void Write(std::string_view bytes);  // under the lock

  std::filesystem::path _filePath;
  int _fileFd = -1;
  std::string _failure;
  mutable std::mutex _lock;
};

}  // namespace ember
