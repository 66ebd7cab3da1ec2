// Logger: a small named-logger library: a registry of loggers, a level filter and appenders.
// MyLog registers the logger "MyLog" but writes through the engine log itself; the game attaches
// no appender. Main thread only.
#pragma once

#include "game/framework/ClassValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

enum class LogLevel : std::int32_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Fatal = 5 };

class Logger;

// An appender bound to a function or to one method of one object; two are the same when they
// call the same function on the same object. The object must outlive its registration.
class LogDelegate {
 public:
  template <void (*Fn)(Logger&, LogLevel, std::string_view)>
  static LogDelegate Of() {
    return LogDelegate(nullptr, &kTag<Fn>, [](void*, Logger& l, LogLevel v, std::string_view m) { Fn(l, v, m); });
  }
  template <auto Method, class C>
  static LogDelegate Of(C* target) {
    return LogDelegate(
        static_cast<void*>(target), &kTag<Method>,
        [](void* t, Logger& l, LogLevel v, std::string_view m) { (static_cast<C*>(t)->*Method)(l, v, m); });
  }
  void operator()(Logger& logger, LogLevel level, std::string_view message) const {
    _call(_target, logger, level, message);
  }
  friend bool operator==(const LogDelegate& a, const LogDelegate& b) {
    return a._target == b._target && a._method == b._method;
  }

 private:
  using Call = void (*)(void*, Logger&, LogLevel, std::string_view);
  template <auto F>
  static constexpr char kTag = 0;
  LogDelegate(void* target, const void* method, Call call) : _target(target), _method(method), _call(call) {}
  void* _target;
  const void* _method;
  Call _call;
};

class Logger {
 public:
  explicit Logger(std::string name) : Name(std::move(name)) {}  // level Trace, no appenders, not registered

  // Calls every appender, in the order added, when the logger's level is at or below level.
  void Log(LogLevel level, std::string_view message);
  void Trace(std::string_view m) { Log(LogLevel::Trace, m); }
  void Debug(std::string_view m) { Log(LogLevel::Debug, m); }
  void Info(std::string_view m) { Log(LogLevel::Info, m); }
  void Warn(std::string_view m) { Log(LogLevel::Warn, m); }
  void Error(std::string_view m) { Log(LogLevel::Error, m); }
  void Fatal(std::string_view m) { Log(LogLevel::Fatal, m); }

  void AddOnLog(const LogDelegate& appender) { OnLog.push_back(appender); }  // twice: called twice
  void RemoveOnLog(const LogDelegate& appender);                             // the most recent registration of it
  void Reset() { OnLog.clear(); }

  std::string Name;
  LogLevel Level = LogLevel::Trace;  // messages below it are dropped
  std::vector<LogDelegate> OnLog;

  // --- the registry
  static LogLevel GlobalLogLevel();
  static void SetGlobalLogLevel(LogLevel level);            // and every registered logger's level
  static void AddAppender(const LogDelegate& appender);     // to every logger, now and later
  static void RemoveAppender(const LogDelegate& appender);  // from them all
  // The registered logger of that name, made (global level, global appenders) when missing.
  static std::shared_ptr<Logger> GetLogger(std::string_view name);
  // The same under the class's full name, with its namespaces ("ember::GameMain").
  static std::shared_ptr<Logger> GetLogger(const ClassValue& type) { return GetLogger(type.FullName()); }
  static void ClearLoggers();
  static void ClearAppenders();  // the global ones, and every registered logger's
};

}  // namespace ember
