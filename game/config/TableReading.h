// TableReading: builds a MapTable<R> from its file's parsed root. Private to the configuration
// readers (Tables.cpp and their tests); the game includes MapTable.h, which names no JSON.
#pragma once

#include "game/config/MapTable.h"
#include "game/config/RecordReader.h"
#include "game/config/TableFormatError.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ember::cfg {

template <class R>
struct MapTableReader {
  static MapTable<R> read(std::string tableName, const Json& root, const std::string& file,
                          std::vector<TableFormatError>* sink) {
    MapTable<R> table(std::move(tableName));
    if (!root.is_array() && !root.is_object()) return table;  // a scalar root holds no records
    std::size_t index = 0;
    for (const Json& child : root) readRecord(table, child, file, index++, sink);
    return table;
  }

  static void readRecord(MapTable<R>& table, const Json& child, const std::string& file, std::size_t index,
                         std::vector<TableFormatError>* sink) {
    try {
      const std::string label = "#" + std::to_string(index);
      if (!child.is_object()) throw TableFormatError(file, label, "", "an object", describeJson(&child));
      RecordReader reader(child, file, label);
      table.add(std::make_shared<R>(reader), file, reader.record(), index);
    } catch (const TableFormatError& error) {
      if (sink == nullptr) throw;
      sink->push_back(error);  // reported, not skipped silently: checking tools list every fault
    }
  }
};

// Reads every child of root (an array's elements, an object's member values; nothing for any
// other root) as an R. With sink null the first fault throws TableFormatError; with a sink
// each faulty record is reported there and left out, and reading goes on (for checking tools).
template <class R>
MapTable<R> readMapTable(std::string tableName, const Json& root, const std::string& file,
                         std::vector<TableFormatError>* sink = nullptr) {
  return MapTableReader<R>::read(std::move(tableName), root, file, sink);
}

}  // namespace ember::cfg
