// Log: the engine log. Every message goes to the sink (stderr unless muted) and to each listener
// with its text, stack trace and kind; what a listener logs while it is being called reaches the
// sink but not the listeners again. Thread-safe; listeners run on the logging thread.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogKind : std::uint8_t { Log, Warning, Error, Exception, Assert };
std::string_view logKindName(LogKind kind);

struct LogEntry {
  LogKind kind;
  std::string text;
  std::string stack;
};

namespace Log {
using Listener = std::function<void(const std::string& text, const std::string& stack, LogKind kind)>;

void log(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void exception(const std::exception& e, std::string_view context = {});
void assertion(std::string_view text);
void write(LogKind kind, std::string_view text, std::string_view stack = {});

// Runs fn and logs whatever leaves it as an exception in context(), a callable that makes the
// text only on failure (hooks run every frame); the caller goes on. The world's hooks, routines,
// posts and the display steps are run through it.
template <class Fn, class Context>
void guarded(Fn&& fn, Context&& context) {
  try {
    fn();
  } catch (const std::exception& e) {
    exception(e, context());
  } catch (...) {
    write(LogKind::Exception, "unknown exception in " + std::string(context()));
  }
}

int addListener(Listener listener);  // returns an id for removeListener
void removeListener(int id);

// Echo to stderr (default on). Tests mute it and read history() instead.
void setEcho(bool on);
// Every entry since the last clearHistory(), in order (kept only while recording is on).
void setRecording(bool on);
std::vector<LogEntry> history();
void clearHistory();
}  // namespace Log

}  // namespace eng
