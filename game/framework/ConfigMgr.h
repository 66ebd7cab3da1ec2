// ConfigMgr: holds the current configuration set. InitTables builds a new set from the seven JSON
// text resources under a folder ("Config/Json") and replaces the current one only when the whole
// set was read; a bad or missing table throws cfg::TableFormatError and the previous set (none at
// the first start) stays in force. Records are shared, so objects keep theirs after a replacement;
// a set read from the same texts as the current one shares its records instead of parsing anew.
// Made on first use, lives for the process. Main thread only.
#pragma once

#include "game/config/Tables.h"
#include "game/framework/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

class ConfigMgr final : public Singleton<ConfigMgr> {
 public:
  // Asks for "<tableFolder>/<name>" of each table, in the set's fixed order. Throws
  // cfg::TableFormatError (naming file, record and field) and leaves Tables as it was.
  void InitTables(std::string_view tableFolder);
  // Tools that bring their own tables (the trace reads its script's folder) replace the text
  // resources as the source of every later InitTables; an empty source restores them.
  void SetTableSource(cfg::TableSource source) { _source = std::move(source); }
  // The current set, or null before the first successful InitTables. Hold the pointer to keep it.
  const std::shared_ptr<const cfg::Tables>& Tables() const { return _tables; }

  // Raised with the new set at the end of every successful InitTables.
  using InitTablesHandler = std::function<void(const cfg::Tables& tables)>;
  int AddOnInitTables(InitTablesHandler handler);  // returns an id for RemoveOnInitTables
  void RemoveOnInitTables(int id);

 private:
  friend class Singleton<ConfigMgr>;
  ConfigMgr() = default;
  // The text of the text resource at path, or none when there is none.
  static std::optional<std::string> ReadAllText(const std::string& path);
  // Whether the folder's tables read as those the current set was built from: a scene that
  // starts again over unchanged tables copies the set instead of parsing the same texts anew.
  bool SameTextsAsLast(const std::string& folder, const cfg::TableSource& read) const;

  std::shared_ptr<const cfg::Tables> _tables;
  std::string _lastFolder;                                      // of the current set
  std::vector<std::pair<std::string, std::string>> _lastTexts;  // file and text, as the set was built from
  cfg::TableSource _source;  // empty: the text resources under the folder InitTables names
  std::vector<std::pair<int, InitTablesHandler>> _onInitTables;
  int _nextHandlerId = 1;
};

}  // namespace ember
