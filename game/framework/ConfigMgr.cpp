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
  const cfg::TableSource loader =
      _source ? _source : [folder](std::string_view file) { return ReadAllText(folder + "/" + std::string(file)); };
  std::shared_ptr<const cfg::Tables> tables = cfg::loadTables(loader);  // throws: nothing below runs
  _tables = std::move(tables);
  const auto handlers = _onInitTables;  // a handler may unsubscribe
  for (const auto& [id, handler] : handlers) handler(*_tables);
}

int ConfigMgr::AddOnInitTables(InitTablesHandler handler) {
  _onInitTables.emplace_back(_nextHandlerId, std::move(handler));
  return _nextHandlerId++;
}

void ConfigMgr::RemoveOnInitTables(int id) {
  std::erase_if(_onInitTables, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace ember
