// Tables: the fixed load order lives in kTableInfos and in the member order; both must agree.

#include "game/config/Tables.h"

#include "game/config/JsonText.h"
#include "game/config/TableChecks.h"
#include "game/config/TableReading.h"

#include <optional>
#include <string>
#include <tuple>

namespace ember::cfg {

namespace {

// The parsed root of one table. Throws TableFormatError for a missing table or text that is not
// JSON or breaks JsonText's limits; an error thrown by the source itself passes through unchanged.
Json readTableRoot(const TableSource& source, std::string_view tableName) {
  const std::string file = tableFileName(tableName);
  std::optional<std::string> text = source(tableName);
  if (!text) throw TableFormatError(file, "", "", "the table to be present (all seven are required)", "no such table");
  return parseJsonText(*text, file);
}

template <class R>
MapTable<R> readTable(const TableSource& loader, std::size_t position) {
  const TableInfo& info = kTableInfos.at(position);
  const Json root = readTableRoot(loader, info.name);
  TableFindings findings;
  checkTableRoot(position, root, findings);
  if (!findings.errors.empty()) throw findings.errors.front();
  return readMapTable<R>(std::string(info.property), root, tableFileName(info.name));
}

// One table for the collecting check: none when missing, unreadable or holding a faulty record.
template <class R>
std::optional<MapTable<R>> checkTable(const TableSource& loader, std::size_t position, TableCheck& check) {
  const TableInfo& info = kTableInfos.at(position);
  Json root;
  try {
    root = readTableRoot(loader, info.name);
  } catch (const TableFormatError& error) {
    check.errors.push_back(error);  // the table is missing or not JSON; go on with the next
    return std::nullopt;
  }
  TableFindings findings;
  checkTableRoot(position, root, findings);
  check.warnings.insert(check.warnings.end(), findings.warnings.begin(), findings.warnings.end());
  const std::size_t before = check.errors.size();
  check.errors.insert(check.errors.end(), findings.errors.begin(), findings.errors.end());
  MapTable<R> table = readMapTable<R>(std::string(info.property), root, tableFileName(info.name), &check.errors);
  ++check.tables;
  check.records += table.DataList().size();
  if (check.errors.size() != before) return std::nullopt;
  return table;
}

template <class T>
const T* orNull(const std::optional<T>& table) {
  return table ? &*table : nullptr;
}

}  // namespace

Tables::Tables(const TableSource& loader)
    : _tbItem(readTable<sample::Item>(loader, 0)),
      _tbBoost(readTable<tech::Boost>(loader, 1)),
      _tbTechTree(readTable<tech::TechTree>(loader, 2)),
      _tbLocalization(readTable<loc::Localization>(loader, 3)),
      _tbSpaceship(readTable<tech::Spaceship>(loader, 4)),
      _tbChapter(readTable<map::Chapter>(loader, 5)),
      _tbPlugin(readTable<plugin::Plugin>(loader, 6)) {
  ResolveRef();
  // The same checks as checkTables, so a set that passes the check is the set the game loads.
  TableFindings findings;
  checkReferences({&_tbItem, &_tbBoost, &_tbTechTree, &_tbLocalization, &_tbSpaceship, &_tbChapter, &_tbPlugin},
                  findings);
  if (!findings.errors.empty()) throw findings.errors.front();
}

void Tables::ResolveRef() {
  _tbItem.ResolveRef(*this);
  _tbBoost.ResolveRef(*this);
  _tbTechTree.ResolveRef(*this);
  _tbLocalization.ResolveRef(*this);
  _tbSpaceship.ResolveRef(*this);
  _tbChapter.ResolveRef(*this);
  _tbPlugin.ResolveRef(*this);
}

std::size_t Tables::recordCount() const {
  return _tbItem.DataList().size() + _tbBoost.DataList().size() + _tbTechTree.DataList().size() +
         _tbLocalization.DataList().size() + _tbSpaceship.DataList().size() + _tbChapter.DataList().size() +
         _tbPlugin.DataList().size();
}

std::shared_ptr<const Tables> loadTables(const TableSource& loader) { return std::make_shared<const Tables>(loader); }

std::shared_ptr<const Tables> loadTablesFromFolder(const std::filesystem::path& folder) {
  return loadTables(folderTableSource(folder));
}

TableCheck checkTables(const TableSource& loader) {
  TableCheck check;
  const auto item = checkTable<sample::Item>(loader, 0, check);
  const auto boost = checkTable<tech::Boost>(loader, 1, check);
  const auto techTree = checkTable<tech::TechTree>(loader, 2, check);
  const auto localization = checkTable<loc::Localization>(loader, 3, check);
  const auto spaceship = checkTable<tech::Spaceship>(loader, 4, check);
  const auto chapter = checkTable<map::Chapter>(loader, 5, check);
  const auto plugin = checkTable<plugin::Plugin>(loader, 6, check);
  TableFindings findings;
  checkReferences({orNull(item), orNull(boost), orNull(techTree), orNull(localization), orNull(spaceship),
                   orNull(chapter), orNull(plugin)},
                  findings);
  check.errors.insert(check.errors.end(), findings.errors.begin(), findings.errors.end());
  check.warnings.insert(check.warnings.end(), findings.warnings.begin(), findings.warnings.end());
  return check;
}

}  // namespace ember::cfg
