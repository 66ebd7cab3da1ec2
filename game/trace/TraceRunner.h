// TraceRunner: runs an `emberark trace` script on the real game model: a fresh headless game scene
// per `start`, each move through the model's own operations, idle frames after every command,
// and the echo, message and state lines written to a TraceWriter. Ids are checked against the
// tables before anything runs. One runner at a time (it owns the process's one world).
#pragma once

#include "game/config/TableSource.h"
#include "game/trace/TraceScript.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace ember {

class TraceWriter;

class TraceRunner {
 public:
  static constexpr int kIdleFrames = 3;  // the command's frame, then two more (a reaction skips one check)

  // Loads the tables of the folder once for the id checks; throws cfg::TableFormatError.
  explicit TraceRunner(std::filesystem::path tablesFolder);
  ~TraceRunner();
  TraceRunner(const TraceRunner&) = delete;
  TraceRunner& operator=(const TraceRunner&) = delete;

  // Throws TraceScriptError naming the line of an unknown level, node or plugin id.
  void Check(const std::vector<TraceCommand>& commands) const;
  // Checks, then runs every command in order.
  void Run(const std::vector<TraceCommand>& commands, TraceWriter& out);

 private:
  struct Ids;
  void Execute(const TraceCommand& command, TraceWriter& out);
  void Prepare();
  cfg::TableSource TableSource() const;  // over _texts; valid while the runner lives
  void StartGame(const TraceCommand& command);
  void Idle();
  void WriteState(TraceWriter& out) const;

  std::filesystem::path _tablesFolder;
  std::unique_ptr<Ids> _ids;
  std::unique_ptr<eng::World> _world;
  std::map<std::string, std::string, std::less<>> _texts;  // the tables' texts by bare name
  bool _prepared = false;                                  // preferences and tables redirected
};

}  // namespace ember
