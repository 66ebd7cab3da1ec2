// EngineLogAppender: hears every engine log message (also exceptions the engine logs) and writes
// warnings, errors and exceptions once more through MyLog, followed by their stack trace. It does
// not pass on what it logs itself. Made by MyLog::Init; lives on its own object across scenes.
// Hears the main thread only, where the game logs; other threads' lines reach the sink once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <thread>

namespace ember {

class EngineLogAppender final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "EngineLogAppender";

 protected:
  void onCreate() override;   // subscribes to the engine log ...
  void onDisable() override;  // ... and unsubscribes; nothing subscribes it again
  void onDestroy() override;  // the same, in case it was never enabled

 private:
  void OnLogMessage(const std::string& text, const std::string& stack, eng::LogKind kind);
  void unsubscribe();

  int _listenerId = 0;
  std::thread::id _mainThread;
  bool _passing = false;  // true while it writes through MyLog
};

}  // namespace ember
