// Log: sink, history and listeners; a thread-local guard keeps listeners from being re-entered.

#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {

std::string_view logKindName(LogKind kind) {
  constexpr std::string_view names[] = {"Log", "Warning", "Error", "Exception", "Assert"};
  return names[static_cast<int>(kind)];
}

namespace {
struct LogState {
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  bool echo = true;
  bool recording = false;
  std::vector<LogEntry> history;
};
LogState& state() {
  static LogState s;
  return s;
}
thread_local bool t_inListener = false;
}  // namespace

namespace Log {

void write(LogKind kind, std::string_view text, std::string_view stack) {
  auto& s = state();
  // Kept per thread so that a warning inside a hot loop does not allocate once warm; what a
  // listener logs returns before it reaches them.
  thread_local std::vector<std::pair<int, Listener>> listeners;
  thread_local std::string t, st;
  {
    std::lock_guard lock(s.mutex);
    if (s.echo) {
      if (kind == LogKind::Log)
        std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
      else
        std::fprintf(stderr, "%s: %.*s\n", std::string(logKindName(kind)).c_str(), int(text.size()), text.data());
    }
    if (s.recording) s.history.push_back(LogEntry{kind, std::string(text), std::string(stack)});
    if (t_inListener || s.listeners.empty()) return;  // what a listener logs reaches the sink only
    listeners = s.listeners;
  }
  t_inListener = true;
  t.assign(text);
  st.assign(stack);
  for (auto& [id, l] : listeners) {
    try {
      l(t, st, kind);
    } catch (...) {
      // A listener that throws is skipped; reporting it through the log would re-enter it.
    }
  }
  listeners.clear();
  t_inListener = false;
}

void log(std::string_view text) { write(LogKind::Log, text); }
void warning(std::string_view text) { write(LogKind::Warning, text); }
void error(std::string_view text) { write(LogKind::Error, text); }
void assertion(std::string_view text) { write(LogKind::Assert, text); }
void exception(const std::exception& e, std::string_view context) {
  std::string text = e.what();
  std::string stack = context.empty() ? std::string() : "in " + std::string(context);
  write(LogKind::Exception, context.empty() ? text : text + " (in " + std::string(context) + ")", stack);
}

int addListener(Listener listener) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.listeners.emplace_back(s.nextId, std::move(listener));
  return s.nextId++;
}

void removeListener(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

void setEcho(bool on) {
  std::lock_guard lock(state().mutex);
  state().echo = on;
}
void setRecording(bool on) {
  std::lock_guard lock(state().mutex);
  state().recording = on;
}
std::vector<LogEntry> history() {
  std::lock_guard lock(state().mutex);
  return state().history;
}
void clearHistory() {
  std::lock_guard lock(state().mutex);
  state().history.clear();
}

}  // namespace Log
}  // namespace eng
