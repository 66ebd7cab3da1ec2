// EngineLogAppender: the second line of every engine warning and error.

#include "game/framework/EngineLogAppender.h"

#include "game/framework/MyLog.h"

namespace ember {

void EngineLogAppender::onCreate() {
  m_mainThread = std::this_thread::get_id();
  m_listenerId = eng::Log::addListener([this](const std::string& text, const std::string& stack, eng::LogKind kind) {
    OnLogMessage(text, stack, kind);
  });
}

void EngineLogAppender::onDisable() { unsubscribe(); }

void EngineLogAppender::onDestroy() { unsubscribe(); }

void EngineLogAppender::unsubscribe() {
  if (m_listenerId == 0) return;
  eng::Log::removeListener(m_listenerId);
  m_listenerId = 0;
}

void EngineLogAppender::OnLogMessage(const std::string& text, const std::string& stack, eng::LogKind kind) {
  if (m_passing || std::this_thread::get_id() != m_mainThread) return;
  m_passing = true;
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
  m_passing = false;
}

}  // namespace ember
