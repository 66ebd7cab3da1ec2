// Helpers for the table tests: an in-memory table source that starts from the trace tables and
// lets a test replace one table's text, and a minimal valid record of each table.
#pragma once

#include "game/config/RecordReader.h"
#include "game/config/TableSource.h"
#include "game/config/Tables.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cfg::testing {

inline std::string traceTablesDir() { return std::string(EMBER_TEST_DATA_DIR) + "/traces/tables"; }

// Table texts by bare name; records every request in order.
class MemorySource {
 public:
  // Starts with the seven trace tables.
  MemorySource() {
    const TableSource folder = folderTableSource(traceTablesDir());
    for (const auto& info : kTableInfos) texts[std::string(info.name)] = folder(info.name).value();
  }

  TableSource source() {
    return [this](std::string_view name) -> std::optional<std::string> {
      requests.emplace_back(name);
      const auto it = texts.find(std::string(name));
      if (it == texts.end()) return std::nullopt;
      return it->second;
    };
  }

  // The given records, then the shared table's others (those of another ID): a table that still
  // holds the records the other tables point at.
  void prepend(const std::string& table, const Json& records) {
    Json all = records;
    for (const auto& record : Json::parse(texts.at(table))) {
      bool replaced = false;
      for (const auto& given : records) replaced = replaced || given.value("ID", "") == record.value("ID", "");
      if (!replaced) all.push_back(record);
    }
    texts[table] = all.dump();
  }

  std::map<std::string, std::string> texts;
  std::vector<std::string> requests;
};

// Valid records to patch a field into.
inline Json plugin(std::string_view id) {
  return Json{{"ID", id},      {"ReactiveValue", 1}, {"RecycleValue", 1},
              {"Rarelity", 0}, {"ActiveMode", 0},    {"IsActiveOnce", false},
              {"Arg1", ""},    {"Arg2", ""},         {"Arg3", ""}};
}

inline Json level(std::string_view id, int method = 1) {
  return Json{{"LevelID", id},
              {"Deep", 1},
              {"ChildIndex", 0},
              {"PlantID", id},
              {"RewardType", 0},
              {"RewardID", ""},
              {"Cost", 5},
              {"MapGenerateMethod", method},
              {"ElementsNum", Json::array({Json::array({3, 15})})},
              {"TutorialElementsData", Json::array()},
              {"TutorialPluginsData", Json::array()}};
}

inline Json chapter(std::string_view id, Json levels) { return Json{{"ChapterID", id}, {"Level", std::move(levels)}}; }

inline Json item(int id) {
  return Json{{"id", id},
              {"name", "n"},
              {"desc", "d"},
              {"price", 1},
              {"upgrade_to_item_id", 0},
              {"batch_useable", true},
              {"exchange_stream", Json{{"id", 1}}},
              {"exchange_list", Json::array({Json{{"id", 2}}})},
              {"exchange_column", Json{{"id", 3}}}};
}

}  // namespace ember::cfg::testing
