// TableChecks: what the record readers cannot see alone, checked once all seven tables are read:
// the records the rules look up by name, every id that points into another table or tree, the
// numbers the game parses from text, the tree's shape, and integers written with a fraction.
// Errors are data the game would fail on or silently misread; warnings are data the rules accept
// and handle in play (an over-full level, short tutorial rows, a reward or enumeration value
// with no meaning, ids that name nothing and are logged and skipped, a repeated node id, a cycle
// of nodes), which check-config shows without failing. Both name file, record and field.
#pragma once

#include "game/config/RecordReader.h"
#include "game/config/TableFormatError.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace ember::cfg {

namespace sample {
class Item;
}
namespace tech {
class Boost;
class TechTree;
class Spaceship;
}  // namespace tech
namespace loc {
class Localization;
}
namespace map {
class Chapter;
}
namespace plugin {
class Plugin;
}
template <class R>
class MapTable;

// The records the game's rules ask for by name (the game's constants hold the same names).
inline constexpr std::string_view kStartShipId = "Ship_Example";
inline constexpr std::string_view kStartChapterId = "2";
inline constexpr std::string_view kFallbackPluginId = "Plugin_NeutronEmitter";
inline constexpr std::string_view kFallbackBoostId = "Boost_1";

// The plugin and boost kinds the game's factories make, by class name (a model test pins these
// lists to the factories). A kind without a record of its own plays with the fallback record
// and a logged error; an id that is no kind makes nothing.
inline constexpr std::array<std::string_view, 17> kPluginKinds{"Plugin_1",
                                                               "Plugin_13",
                                                               "Plugin_15",
                                                               "Plugin_18",
                                                               "Plugin_2",
                                                               "Plugin_27",
                                                               "Plugin_3",
                                                               "Plugin_6",
                                                               "Plugin_ElementRegenerationCore",
                                                               "Plugin_ElementRegulator",
                                                               "Plugin_EnergyInfusionDevice",
                                                               "Plugin_EnergyRecycle",
                                                               "Plugin_NeutronDiffuser",
                                                               "Plugin_NeutronEmitter",
                                                               "Plugin_NeutronExtender",
                                                               "Plugin_Plug",
                                                               "Plugin_PulseEmitter"};
inline constexpr std::array<std::string_view, 9> kBoostKinds{
    "Boost_ChargeLimit_1",    "Boost_ChargeLimit_2",    "Boost_ChargeLimit_3",
    "Boost_EnergyCapacity_1", "Boost_EnergyCapacity_2", "Boost_EnergyCapacity_3",
    "Boost_FissionEnergy_1",  "Boost_FissionEnergy_2",  "Boost_FissionEnergy_3"};

struct TableFindings {
  std::vector<TableFormatError> errors;
  std::vector<TableFormatError> warnings;
};

// Checks of one table's parsed root (position in kTableInfos): a root that holds no records at
// all, and integer fields written with a fraction (read truncated toward zero).
void checkTableRoot(std::size_t position, const Json& root, TableFindings& findings);

// The seven tables as read; null for a table that was missing or had a faulty record, whose
// checks are then left out (its own faults are reported already).
struct TableView {
  const MapTable<sample::Item>* item = nullptr;
  const MapTable<tech::Boost>* boost = nullptr;
  const MapTable<tech::TechTree>* techTree = nullptr;
  const MapTable<loc::Localization>* localization = nullptr;
  const MapTable<tech::Spaceship>* spaceship = nullptr;
  const MapTable<map::Chapter>* chapter = nullptr;
  const MapTable<plugin::Plugin>* plugin = nullptr;
};

// The checks across tables, in load order of the table that holds the fault.
void checkReferences(const TableView& tables, TableFindings& findings);

}  // namespace ember::cfg
