// ReactorBoard: hand-made reactor boards for reactor tests, on the real game scene (ModelWorld):
// the trace tables with one extra tutorial level "board" whose 25 piles all hold 0, entered after
// the run start; lay() then writes any layout in the trace's state-line form.
// Piles that lay() has to make anew are not hooked for the energy per split.
#pragma once

#include "tests/game/progression/ModelWorld.h"

#include "game/framework/GridPos.h"

#include <string>
#include <string_view>
#include <vector>

namespace ember {
class Map;
class PluginElement_V2;
}  // namespace ember

namespace ember::test {

// The trace tables, with the level "board" added to chapter "2" (cost 0, 25 piles of 0).
TableTexts boardTables();

class ReactorBoard {
 public:
  explicit ReactorBoard(GameSceneSettings settings = {}, const TableTexts& tables = boardTables());
  ~ReactorBoard();
  ReactorBoard(const ReactorBoard&) = delete;
  ReactorBoard& operator=(const ReactorBoard&) = delete;

  ModelWorld& world() { return m_world; }
  ember::Map& map() const;

  // Rows from y 5 down to y 1 separated by '/', cells x 1..5 by ',': a count, or '-' for a cell
  // without a pile: "0,0,3,0,0/0,5,0,0,1/3,0,3,3,0/0,0,0,0,0/2,0,1,0,3".
  void lay(std::string_view rows);
  std::string piles() const { return ember::test::piles(m_world); }

  // Places a new copy of the plugin straight into the slot (no inventory).
  void place(GridPos slot, std::string_view pluginId);
  // Runs the level's reaction as the start button does, then the idle frames.
  void react();
  // Messages since the last clear in the form of `emberark trace` lines ("ElementFusionResultEvent
  // 1,3=4"), only the classes named when filter is set.
  std::vector<std::string> messages(const std::vector<std::string_view>& filter = {}) const;
  void clearMessages();

 private:
  ModelWorld m_world;
  std::vector<std::string> m_lines;
  int m_observer = 0;
};

}  // namespace ember::test
