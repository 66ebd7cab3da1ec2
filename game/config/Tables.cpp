// Tables: the fixed load order lives in kTableInfos and in the member order; both must agree.

#include "game/config/Tables.h"

#include <string>

namespace ember::cfg {

namespace {

template <class R>
MapTable<R> readTable(const TableSource& loader, std::size_t position) {
  const TableInfo& info = kTableInfos.at(position);
  const Json root = readTableRoot(loader, info.name);
  return MapTable<R>(std::string(info.property), root, tableFileName(info.name));
}

template <class R>
void checkTable(const TableSource& loader, std::size_t position, TableCheck& check) {
  const TableInfo& info = kTableInfos.at(position);
  Json root;
  try {
    root = readTableRoot(loader, info.name);
  } catch (const TableFormatError& error) {
    check.errors.push_back(error);  // the table is missing or not JSON; go on with the next
    return;
  }
  const MapTable<R> table(std::string(info.property), root, tableFileName(info.name), &check.errors);
  ++check.tables;
  check.records += table.DataList().size();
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
  checkTable<sample::Item>(loader, 0, check);
  checkTable<tech::Boost>(loader, 1, check);
  checkTable<tech::TechTree>(loader, 2, check);
  checkTable<loc::Localization>(loader, 3, check);
  checkTable<tech::Spaceship>(loader, 4, check);
  checkTable<map::Chapter>(loader, 5, check);
  checkTable<plugin::Plugin>(loader, 6, check);
  return check;
}

}  // namespace ember::cfg
