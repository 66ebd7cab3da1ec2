// MyLog: the game's logging entry point. Each call writes one line to the engine log:
// "[Log][{0}]", "[Warning][{0}]" or "[Error][{0}]" with {0} the seconds since start-up, then the
// parts run together (see LogText.h). Main thread only: one shared buffer builds every line.
//
//   MyLog::Error("没有找到", pluginId, "的数据配置");
//
// Every engine warning, error and exception, MyLog's own included, is written once more through
// MyLog by EngineLogAppender (made by Init), so each MyLog warning or error appears twice.
#pragma once

#include "engine/core/Log.h"

#include "game/framework/LogText.h"
#include "game/framework/Logger.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace ember {

class MyLog {
 public:
  MyLog() = delete;

  template <class... Parts>
  static void Log(const Parts&... parts) {
    write(eng::LogKind::Log, "[Log][", parts...);
  }
  template <class... Parts>
  static void Warning(const Parts&... parts) {
    write(eng::LogKind::Warning, "[Warning][", parts...);
  }
  template <class... Parts>
  static void Error(const Parts&... parts) {
    write(eng::LogKind::Error, "[Error][", parts...);
  }
  // To the engine's exception log, in the engine's own form; no prefix.
  static void LogException(const std::exception& e);

  // Makes the EngineLogAppender's object when it does not exist (kept across scenes), then, once
  // per process, registers the logger "MyLog" and runs initConfig (where appenders would be
  // attached). Needs a world.
  static void Init(const std::function<void()>& initConfig);
  static std::shared_ptr<Logger> logger();  // "MyLog" after the first Init; nothing writes through it
  static eng::Object* engineDebug();        // the appender's object, or null; valid for this call

  // The seconds since start-up as lines print them: the engine's real time (a 32-bit float), or
  // the process clock when no world runs (tools).
  static float secondsSinceStartup();

 private:
  template <class... Parts>
  static void write(eng::LogKind kind, std::string_view prefixHead, const Parts&... parts) {
    std::string& line = beginLine(prefixHead);
    (LogText::append(line, parts), ...);
    endLine(kind);
  }
  static std::string& beginLine(std::string_view prefixHead);  // the buffer, holding the prefix
  static void endLine(eng::LogKind kind);
};

}  // namespace ember
