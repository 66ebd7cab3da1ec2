// ReactorBoard: the extra level and the layout writer.

#include "tests/game/reactor/ReactorBoard.h"

#include "game/framework/EventBus.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/trace/TraceWriter.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace ember::test {

// Adds an empty 5 by 5 level with id "board" to the first chapter of the trace tables. The
// ReactorBoard constructor enters it by that id, so tests start from zero piles and no plugins,
// then fill it with lay() and place().
TableTexts boardTables() {
  TableTexts tables = TableTexts::traceTables();
  nlohmann::ordered_json chapters = nlohmann::ordered_json::parse(tables.texts.at("map_tbchapter"));
  nlohmann::ordered_json board = {{"LevelID", "board"},
                                  {"Deep", 1},
                                  {"ChildIndex", 0},
                                  {"PlantID", "board"},
                                  {"RewardType", 0},
                                  {"RewardID", ""},
                                  {"Cost", 0},
                                  {"MapGenerateMethod", 0},
                                  {"ElementsNum", nlohmann::ordered_json::array()},
                                  {"TutorialElementsData", std::vector<std::vector<int>>(5, std::vector<int>(5, 0))},
                                  {"TutorialPluginsData", nlohmann::ordered_json::array()}};
  chapters.at(0).at("Level").push_back(board);
  tables.set("map_tbchapter", chapters.dump());
  return tables;
}

ReactorBoard::ReactorBoard(GameSceneSettings settings, const TableTexts& tables) : m_world(tables, settings) {
  m_world.startRun();
  m_world.enter("board");
  m_world.game().clearLog();
  // Registered after the run is started and the level entered, so m_lines holds nothing from that
  // setup. The lambda captures this, which is why the destructor has to remove the observer.
  m_observer = EventBus::AddSendObserver([this](const IEventMessage& message) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&text, &size);
    {
      // The inner scope destroys the writer while its stream is still open. text and size are read
      // only after fclose, which brings them up to date; the buffer is then ours to free.
      TraceWriter writer(memory);
      writer.Message(message);
    }
    std::fclose(memory);
    // The size check keeps size - 1 from wrapping when nothing was written.
    m_lines.emplace_back(text, size > 0 ? size - 1 : 0);  // without the line's '\n'
    std::free(text);
  });
}

ReactorBoard::~ReactorBoard() { EventBus::RemoveSendObserver(m_observer); }

// Compares the whole first word of each line, or the full line if it has no space. Results keep
// sending order, whatever the order of the filter.
std::vector<std::string> ReactorBoard::messages(const std::vector<std::string_view>& filter) const {
  if (filter.empty()) return m_lines;
  std::vector<std::string> out;
  for (const std::string& line : m_lines) {
    const std::string_view name = std::string_view(line).substr(0, line.find(' '));
    for (std::string_view f : filter)
      if (name == f) out.push_back(line);
  }
  return out;
}

void ReactorBoard::clearMessages() {
  m_lines.clear();
  m_world.clearMessages();
}

ember::Map& ReactorBoard::map() const {
  ember::Map* map = m_world.levels().NowMap();
  if (!map) throw std::logic_error("ReactorBoard: no current map");
  return *map;
}

// Rows run from y = 5 down and cells from x = 1 up, so the first number after the second '/' lands
// on (1,3). "-" empties a cell, and cells the text doesn't reach keep what they had.
void ReactorBoard::lay(std::string_view rows) {
  ember::Map& m = map();
  int y = 5;
  int x = 1;
  std::size_t i = 0;
  while (i <= rows.size()) {
    const std::size_t end = rows.find_first_of(",/", i);
    const std::string_view cell = rows.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    const GridPos pos{x, y};
    if (cell == "-") {
      m.SetElement(pos, nullptr);
    } else {
      Element* e = m.GetElement(pos);
      if (!e) {
        e = Element::New();
        m.SetElement(pos, e);
      }
      // An empty cell, as after a trailing comma, makes std::stoi throw.
      e->SetModel(std::stoi(std::string(cell)));
    }
    if (end == std::string_view::npos) break;
    if (rows[end] == '/') {
      --y;
      x = 1;
    } else {
      ++x;
    }
    i = end + 1;
  }
}

void ReactorBoard::place(GridPos slot, std::string_view pluginId) { map().SetPlugin(slot, pluginId); }

// Idles after starting the reaction, so messages() can also hold lines sent after EndLinkEvent.
void ReactorBoard::react() {
  PlayerHelper::StartLink();
  m_world.idle();
}

}  // namespace ember::test
