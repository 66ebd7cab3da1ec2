// MyLog: the shared line buffer and the one-time set-up of the engine-log listener.

#include "game/framework/MyLog.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include "game/framework/EngineLogAppender.h"

#include <chrono>
#include <utility>

namespace ember {

namespace {
struct LogState {
  std::string buffer;  // every line is built here; kept between calls so lines do not allocate
  std::shared_ptr<Logger> logger;
  eng::Ref<eng::Object> engineDebug;
};
LogState& state() {
  static LogState s;
  return s;
}
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

float MyLog::secondsSinceStartup() {
  if (eng::hasWorld()) return eng::Time::realtimeSinceStartup();
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - kProcessStart).count();
}

std::string& MyLog::beginLine(std::string_view prefixHead) {
  std::string& line = state().buffer;
  line.clear();
  line += prefixHead;
  LogText::appendFloat(line, secondsSinceStartup());
  line += ']';
  return line;
}

void MyLog::endLine(eng::LogKind kind) {
  // The line leaves the buffer while the engine has it: the appender, called from inside the
  // engine log, builds its own line in the buffer meanwhile. Swapping keeps the capacity.
  std::string line;
  line.swap(state().buffer);
  eng::Log::write(kind, line);
  line.clear();
  if (state().buffer.capacity() < line.capacity()) state().buffer.swap(line);
}

void MyLog::LogException(const std::exception& e) { eng::Log::exception(e); }

void MyLog::Init(const std::function<void()>& initConfig) {
  auto& s = state();
  if (!s.engineDebug) {
    eng::Object* object = eng::createObject("[EngineLogAppender]");
    object->addComponent<EngineLogAppender>();
    eng::world().keepAcrossScenes(object);
    s.engineDebug = object;
  }
  if (s.logger) return;
  s.logger = Logger::GetLogger("MyLog");
  if (initConfig) initConfig();
}

std::shared_ptr<Logger> MyLog::logger() { return state().logger; }

eng::Object* MyLog::engineDebug() { return state().engineDebug.get(); }

}  // namespace ember
