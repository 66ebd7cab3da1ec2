// Tables: the set of seven configuration tables, read in a fixed order from one TableSource and
// complete or absent: a fault anywhere fails the whole set and the caller keeps its previous one.
// Built on the main thread at every start of the game scene, read-only afterwards.
#pragma once

#include "game/config/MapTable.h"
#include "game/config/TableFormatError.h"
#include "game/config/TableSource.h"
#include "game/config/loc/LocalizationRecord.h"
#include "game/config/map/ChapterRecord.h"
#include "game/config/plugin/PluginRecord.h"
#include "game/config/sample/ItemRecord.h"
#include "game/config/tech/BoostRecord.h"
#include "game/config/tech/SpaceshipRecord.h"
#include "game/config/tech/TechTreeRecord.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace ember::cfg {

namespace sample {
using TbItem = MapTable<Item>;
}
namespace tech {
using TbBoost = MapTable<Boost>;
using TbTechTree = MapTable<TechTree>;
using TbSpaceship = MapTable<Spaceship>;
}  // namespace tech
namespace loc {
using TbLocalization = MapTable<Localization>;
}
namespace map {
using TbChapter = MapTable<Chapter>;
}
namespace plugin {
using TbPlugin = MapTable<Plugin>;
}

struct TableInfo {
  std::string_view property;  // "TbPlugin": the table's name in lookups and KeyError
  std::string_view name;      // "plugin_tbplugin": asked of the source; the file is name + ".json"
};

// The load order; the sample items come first and are resolved first.
inline constexpr std::array<TableInfo, 7> kTableInfos{{
    {"TbItem", "sample_tbitem"},
    {"TbBoost", "tech_tbboost"},
    {"TbTechTree", "tech_tbtechtree"},
    {"TbLocalization", "loc_tblocalization"},
    {"TbSpaceship", "tech_tbspaceship"},
    {"TbChapter", "map_tbchapter"},
    {"TbPlugin", "plugin_tbplugin"},
}};

class Tables {
 public:
  // Asks the source for each table in the order of kTableInfos, once each, building each table
  // right after its text arrives, then resolves references and runs the checks across tables
  // (TableChecks). Throws TableFormatError at the first fault; the tables after it are not asked
  // for. What the checks only warn about loads.
  explicit Tables(const TableSource& loader);

  const sample::TbItem& TbItem() const { return _tbItem; }
  const tech::TbBoost& TbBoost() const { return _tbBoost; }
  const tech::TbTechTree& TbTechTree() const { return _tbTechTree; }
  const loc::TbLocalization& TbLocalization() const { return _tbLocalization; }
  const tech::TbSpaceship& TbSpaceship() const { return _tbSpaceship; }
  const map::TbChapter& TbChapter() const { return _tbChapter; }
  const plugin::TbPlugin& TbPlugin() const { return _tbPlugin; }

  std::size_t recordCount() const;  // top-level records of all seven tables

 private:
  void ResolveRef();

  // Declared in load order: the constructor's initialisers call the source in this order.
  sample::TbItem _tbItem;
  tech::TbBoost _tbBoost;
  tech::TbTechTree _tbTechTree;
  loc::TbLocalization _tbLocalization;
  tech::TbSpaceship _tbSpaceship;
  map::TbChapter _tbChapter;
  plugin::TbPlugin _tbPlugin;
};

// The game's entry point: a complete set or TableFormatError.
std::shared_ptr<const Tables> loadTables(const TableSource& loader);
// The same over "<folder>/<name>.json" (tools, tests).
std::shared_ptr<const Tables> loadTablesFromFolder(const std::filesystem::path& folder);

// For checking tools: reads every table and every record, collecting each fault instead of
// stopping at the first, then runs the checks across the tables that were read without fault.
// Errors come in load order, reading faults first; errors is empty exactly when loadTables
// succeeds. Warnings are what the rules accept and handle in play.
struct TableCheck {
  std::size_t tables = 0;   // tables that were present and parsed
  std::size_t records = 0;  // top-level records read without fault
  std::vector<TableFormatError> errors;
  std::vector<TableFormatError> warnings;
};
TableCheck checkTables(const TableSource& loader);

}  // namespace ember::cfg
