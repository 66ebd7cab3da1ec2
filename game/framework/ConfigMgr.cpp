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
  const cfg::TableSource loader = [folder](std::string_view file) {
    return ReadAllText(folder + "/" + std::string(file));
  };
  std::shared_ptr<const cfg::Tables> tables = cfg::loadTables(loader);  // throws: nothing below runs
  m_tables = std::move(tables);
  const auto handlers = m_onInitTables;  // a handler may unsubscribe
  for (const auto& [id, handler] : handlers) handler(*m_tables);
}

int ConfigMgr::AddOnInitTables(InitTablesHandler handler) {
  m_onInitTables.emplace_back(m_nextHandlerId, std::move(handler));
  return m_nextHandlerId++;
}

void ConfigMgr::RemoveOnInitTables(int id) {
  std::erase_if(m_onInitTables, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace ember
