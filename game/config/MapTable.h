// MapTable<R>: one configuration table: its records in file order plus a lookup by key. Built
// once from a file's root node (readMapTable, TableReading.h) and read-only after; records are
// shared so holders keep them after the set that loaded them is replaced. Record labels in
// errors count from 0 ("#0").
#pragma once

#include "game/config/KeyError.h"
#include "game/config/RecordFields.h"
#include "game/config/TableFormatError.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ember::cfg {

class Tables;
template <class R>
struct MapTableReader;  // TableReading.h: fills a table from its file's JSON

template <class R>
class MapTable {
 public:
  using KeyType = typename decltype(keyFieldOf<R>())::Value;
  using LookupKey = std::conditional_t<std::is_same_v<KeyType, std::string>, std::string_view, KeyType>;
  using RecordPtr = std::shared_ptr<const R>;
  using Map = std::map<KeyType, RecordPtr, std::less<>>;

  const std::vector<RecordPtr>& DataList() const { return _list; }  // file order
  const Map& DataMap() const { return _map; }

  // The record with that key, or null.
  RecordPtr GetOrDefault(LookupKey key) const {
    const auto it = _map.find(key);
    return it == _map.end() ? nullptr : it->second;
  }

  // The record with that key; throws KeyError naming the table and the key.
  RecordPtr Get(LookupKey key) const {
    if (auto record = GetOrDefault(key)) return record;
    if constexpr (std::is_same_v<KeyType, std::string>) {
      throw KeyError(_name, std::string(key));
    } else {
      throw KeyError(_name, std::to_string(key));
    }
  }

  // The indexer: Get by another name, so it throws KeyError too (never the map's inserting []).
  RecordPtr operator[](LookupKey key) const { return Get(key); }

  const std::string& name() const { return _name; }  // "TbPlugin"

 private:
  friend class Tables;
  friend struct MapTableReader<R>;

  explicit MapTable(std::string tableName) : _name(std::move(tableName)) {}

  // Keeps a record just read; a key already held throws TableFormatError naming both records.
  // recordLabel: the reader's label ("#3 (ID \"Plugin_15\")"); index: its place in the file.
  void add(std::shared_ptr<R> record, const std::string& file, const std::string& recordLabel, std::size_t index) {
    const auto [it, isNew] = _map.emplace(record->key(), record);
    if (!isNew) {
      throw TableFormatError(
          file, recordLabel, std::string(keyFieldOf<R>().json),
          "a key not used by another record of this table (" + _firstLabel.at(it->first) + " has it)",
          "the same key again");
    }
    _firstLabel.emplace(record->key(), "#" + std::to_string(index));
    _list.push_back(record);
    _writable.push_back(std::move(record));
  }

  // Runs each record's ResolveRef in file order, then drops write access for good.
  void ResolveRef(const Tables& tables) {
    for (const auto& record : _writable) record->ResolveRef(tables);
    _writable.clear();
    _firstLabel.clear();
  }

  std::string _name;
  std::vector<RecordPtr> _list;
  Map _map;
  std::vector<std::shared_ptr<R>> _writable;                // until references are resolved
  std::map<KeyType, std::string, std::less<>> _firstLabel;  // for duplicate-key messages while reading
};

}  // namespace ember::cfg
