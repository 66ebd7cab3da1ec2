// ConfigMgr: the loader over the engine's text resources, and the all-or-nothing replacement.

#include "game/framework/ConfigMgr.h"

#include "engine/core/Resources.h"

#include "game/framework/ResMgr.h"

namespace ember {

std::optional<std::string> ConfigMgr::ReadAllText(const std::string& path) {
  auto asset = ResMgr::Instance()->Load<eng::TextAsset>(path);
  if (!asset) return std::nullopt;
  return asset->text;
}

void ConfigMgr::InitTables(std::string_view tableFolder) {
  const std::string folder(tableFolder);
  // A replaced source gets the bare table name; only the default puts the folder and a slash in
  // front.
  const cfg::TableSource read =
      _source ? _source : [folder](std::string_view file) { return ReadAllText(folder + "/" + std::string(file)); };
  if (SameTextsAsLast(folder, read)) {
    _tables = std::make_shared<const cfg::Tables>(*_tables);  // a new set; the records are immutable
  } else {
    // Records exactly what the loader asked for, so SameTextsAsLast can later ask for the same
    // files.
    std::vector<std::pair<std::string, std::string>> texts;
    const cfg::TableSource loader = [&read, &texts](std::string_view file) {
      std::optional<std::string> text = read(file);
      if (text) texts.emplace_back(file, *text);
      return text;
    };
    // On a throw the old set, folder and texts still belong together, and no handler runs.
    std::shared_ptr<const cfg::Tables> tables = cfg::loadTables(loader);  // throws: nothing below runs
    _tables = std::move(tables);
    _lastFolder = folder;
    _lastTexts = std::move(texts);
  }
  // Iterating a copy means a handler removed during this round is still called in it, and one
  // added waits for the next InitTables.
  const auto handlers = _onInitTables;  // a handler may unsubscribe
  for (const auto& [id, handler] : handlers) handler(*_tables);
}

bool ConfigMgr::SameTextsAsLast(const std::string& folder, const cfg::TableSource& read) const {
  // Without recorded texts the loop would compare nothing and report a match, so that case counts
  // as changed.
  if (!_tables || folder != _lastFolder || _lastTexts.empty()) return false;
  for (const auto& [file, text] : _lastTexts) {
    const std::optional<std::string> now = read(file);
    if (!now || *now != text) return false;
  }
  return true;
}

int ConfigMgr::AddOnInitTables(InitTablesHandler handler) {
  _onInitTables.emplace_back(_nextHandlerId, std::move(handler));
  // Returns the id just stored, then advances: 1, 2, 3. Removing an entry does not free its id.
  return _nextHandlerId++;
}

void ConfigMgr::RemoveOnInitTables(int id) {
  std::erase_if(_onInitTables, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace ember
