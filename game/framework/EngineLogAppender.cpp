// EngineLogAppender: the second line of every engine warning and error.

#include "game/framework/EngineLogAppender.h"

#include "game/framework/MyLog.h"

namespace ember {

void EngineLogAppender::onCreate() {
  // Taken before subscribing, because OnLogMessage compares each caller's thread with it.
  _mainThread = std::this_thread::get_id();
  // The lambda captures this, so the subscription must end before the component does.
  _listenerId = eng::Log::addListener([this](const std::string& text, const std::string& stack, eng::LogKind kind) {
    OnLogMessage(text, stack, kind);
  });
}

void EngineLogAppender::onDisable() { unsubscribe(); }

void EngineLogAppender::onDestroy() { unsubscribe(); }

void EngineLogAppender::unsubscribe() {
  // Zero means not subscribed, so when onDestroy follows onDisable the second call does nothing.
  if (_listenerId == 0) return;
  eng::Log::removeListener(_listenerId);
  _listenerId = 0;
}

void EngineLogAppender::OnLogMessage(const std::string& text, const std::string& stack, eng::LogKind kind) {
  // MyLog's own output can come back through the engine log while _passing is set; without this
  // test each warning would trigger another.
  if (_passing || std::this_thread::get_id() != _mainThread) return;
  _passing = true;
  switch (kind) {
    case eng::LogKind::Error:
    case eng::LogKind::Exception:
      MyLog::Error(text, stack);
      break;
    case eng::LogKind::Warning:
      MyLog::Warning(text, stack);
      break;
    case eng::LogKind::Log:
    case eng::LogKind::Assert:
      break;
  }
  _passing = false;
}

}  // namespace ember
