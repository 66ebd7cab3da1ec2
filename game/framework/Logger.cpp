// Logger: level filter, appender lists and the process-wide registry.

#include "game/framework/Logger.h"

#include <algorithm>

namespace ember {

namespace {
// The map shares ownership of each logger, and std::less<> lets GetLogger search by string_view
// without building a string.
struct Registry {
  std::map<std::string, std::shared_ptr<Logger>, std::less<>> loggers;
  LogLevel globalLevel = LogLevel::Trace;
  std::vector<LogDelegate> appenders;
};
Registry& registry() {
  static Registry r;
  return r;
}
// Searches from the back, so [A, B, A] without A becomes [A, B]. A reverse iterator's base() lies
// one element past it, hence std::next before erase. An absent appender changes nothing.
void removeLast(std::vector<LogDelegate>& list, const LogDelegate& appender) {
  auto it = std::find(list.rbegin(), list.rend(), appender);
  if (it != list.rend()) list.erase(std::next(it).base());
}
}  // namespace

void Logger::Log(LogLevel level, std::string_view message) {
  // With Level at Warn (3), Info (2) stops here and Error (4) passes.
  if (static_cast<int>(Level) > static_cast<int>(level)) return;
  const std::vector<LogDelegate> appenders = OnLog;  // an appender may change the list
  for (const LogDelegate& a : appenders) a(*this, level, message);
}

void Logger::RemoveOnLog(const LogDelegate& appender) { removeLast(OnLog, appender); }

LogLevel Logger::GlobalLogLevel() { return registry().globalLevel; }

void Logger::SetGlobalLogLevel(LogLevel level) {
  auto& r = registry();
  r.globalLevel = level;
  // Overwrites levels set on single loggers too.
  for (auto& [name, logger] : r.loggers) logger->Level = level;
}

void Logger::AddAppender(const LogDelegate& appender) {
  auto& r = registry();
  r.appenders.push_back(appender);
  for (auto& [name, logger] : r.loggers) logger->AddOnLog(appender);
}

void Logger::RemoveAppender(const LogDelegate& appender) {
  auto& r = registry();
  removeLast(r.appenders, appender);
  for (auto& [name, logger] : r.loggers) logger->RemoveOnLog(appender);
}

std::shared_ptr<Logger> Logger::GetLogger(std::string_view name) {
  auto& r = registry();
  if (auto it = r.loggers.find(name); it != r.loggers.end()) return it->second;
  auto logger = std::make_shared<Logger>(std::string(name));
  logger->Level = r.globalLevel;
  // Copies the list as it stands; later global changes arrive through the registry's loops.
  logger->OnLog = r.appenders;
  r.loggers.emplace(std::string(name), logger);
  return logger;
}

// A logger still held elsewhere lives on but no longer follows global changes, and GetLogger then
// makes a new one for its name.
void Logger::ClearLoggers() { registry().loggers.clear(); }

void Logger::ClearAppenders() {
  auto& r = registry();
  r.appenders.clear();
  // Also drops appenders added directly with AddOnLog.
  for (auto& [name, logger] : r.loggers) logger->Reset();
}

}  // namespace ember
