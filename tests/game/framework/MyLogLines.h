// MyLogLines: the game's own warning and error lines in the recorded engine log, without their
// "[Warning][seconds]" head, each once (the engine-log listener's second copy is left out).
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace ember::test {

inline std::vector<std::string> myLogLines(eng::LogKind kind, std::string_view prefix) {
  std::vector<std::string> out;
  for (const auto& e : eng::Log::history()) {
    if (e.kind != kind) continue;
    if (e.text.rfind(prefix, 0) != 0) continue;
    const std::string rest = e.text.substr(e.text.find(']', prefix.size()) + 1);
    if (rest.rfind("[", 0) == 0) continue;  // the engine-log listener's second copy of a line
    out.push_back(rest);
  }
  return out;
}

inline std::vector<std::string> myLogWarnings() { return myLogLines(eng::LogKind::Warning, "[Warning]["); }
inline std::vector<std::string> myLogErrors() { return myLogLines(eng::LogKind::Error, "[Error]["); }

}  // namespace ember::test
