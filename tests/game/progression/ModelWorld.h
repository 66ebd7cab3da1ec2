// ModelWorld: a headless game scene for model tests. Writes a table set into a temporary assets
// folder (the trace tables unless a test replaces some), builds the real game scene over it,
// runs its first frame (tables load in GameMain's start) and records every message sent. The
// model alone: no views queue display steps.
// One at a time, like eng::test::Game; restores the resource root and the process flags after.
#pragma once

#include "engine/test/ScopedState.h"
#include "engine/test/TestGame.h"

#include "game/content/GameScene.h"
#include "game/framework/GridPos.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {
class Energy;
class Energy_Overflow;
class LevelManager;
class Player;
class Plugin;
class Spaceship;
class IEventMessage;
}  // namespace ember

namespace ember::test {

// The seven tables as JSON text by table name ("tech_tbboost").
struct TableTexts {
  std::map<std::string, std::string> texts;
  static TableTexts fromFolder(const std::filesystem::path& folder);  // <name>.json of each table
  static TableTexts traceTables();                                    // tests/data/traces/tables
  TableTexts& set(std::string name, std::string json) {
    texts[std::move(name)] = std::move(json);
    return *this;
  }
};

// "EnergyChangeEvent 5 100 100": the class name and the int, enum and position fields.
std::string describeMessage(const IEventMessage& message);

class ModelWorld {
 public:
  // Throws when the tables did not load, unless the test expects that (tablesMustLoad false).
  // dataFolder: empty for a fresh one; a folder kept from an earlier ModelWorld is a restart.
  explicit ModelWorld(const TableTexts& tables = TableTexts::traceTables(), GameSceneSettings settings = {},
                      bool tablesMustLoad = true, std::filesystem::path dataFolder = {});
  ~ModelWorld();
  ModelWorld(const ModelWorld&) = delete;
  ModelWorld& operator=(const ModelWorld&) = delete;

  eng::test::Game& game() { return m_game; }
  void startRun(std::uint32_t seed = 1);  // the main menu's model steps
  void enter(std::string_view levelId);   // enter, then finish the frame and two more
  void idle(int frames = 3) { m_game.runFrames(frames); }

  ember::Player& player() const;
  ember::Energy& energy() const;
  ember::Energy_Overflow& container() const;
  ember::Plugin& inventory() const;
  ember::Spaceship& ship() const;
  ember::LevelManager& levels() const;

  // Messages sent since the last clear, described; only the classes named when filter is set.
  std::vector<std::string> messages(const std::vector<std::string_view>& filter = {}) const;
  void clearMessages() { m_messages.clear(); }
  std::vector<std::string> errorLines() const;    // MyLog error lines (each once)
  std::vector<std::string> warningLines() const;  // MyLog warning lines (each once)

 private:
  void restore();  // the resource root, flags and folder as they were; once

  bool m_restored = false;
  std::filesystem::path m_assets;
  std::optional<eng::test::ScopedResourceRoot> m_root;  // put back by restore()
  eng::test::Game m_game;
  int m_observer = 0;
  std::vector<std::string> m_messages;
};

// The inner piles row by row from y 5 down to y 1, "-" for a cell without a pile.
std::string piles(const ModelWorld& world);

}  // namespace ember::test
