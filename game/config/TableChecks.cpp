// TableChecks: each rule names where the game reads the value, so the message says why it matters.

#include "game/config/TableChecks.h"

#include "game/config/DecimalText.h"
#include "game/config/MapTable.h"
#include "game/config/ShownText.h"
#include "game/config/Tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace ember::cfg {

namespace {

// Checks the tables in two stages and appends what it finds to the caller's TableFindings.
// checkTableRoot works on the raw JSON, where a fraction is still visible, and sends each record
// object through a FractionWalk. checkReferences works on the typed tables: it runs a table's
// checks only when its pointer is set and hands other tables down as pointers that may be null, in
// which case lookups into them are left out. A finding is stored, not thrown, so the checks go on
// after it.
constexpr std::int64_t kInnerCells = 25;     // the inner cells of the 7 by 7 reactor
constexpr std::size_t kTutorialRows = 5;     // TutorialElementsData: one row per inner row ...
constexpr std::size_t kTutorialColumns = 5;  // ... of one count per inner cell
constexpr std::size_t kTeachingEntries = 3;  // TutorialPluginsData: column, row, plugin id
constexpr std::int32_t kFirstDepth = 1;      // the depth of the planets a run starts among
constexpr std::size_t kShownCycleNodes = 8;  // a longer cycle is named by its first and last nodes

// Positions in kTableInfos.
constexpr std::size_t kItem = 0, kBoost = 1, kTechTree = 2, kLocalization = 3, kSpaceship = 4, kChapter = 5,
                      kPlugin = 6;

// The position constants must follow the order of kTableInfos, or findings would name the wrong
// file.
std::string fileOf(std::size_t position) { return tableFileName(kTableInfos.at(position).name); }

// The index counts from zero. The key passes through shownText, so a very long key or one with a
// line break still leaves the message on one line.
std::string label(std::size_t index, std::string_view keyField, std::string_view key) {
  return "#" + std::to_string(index) + " (" + std::string(keyField) + " " + shownText(key) + ")";
}

// --- Root checks ---------------------------------------------------------------------------

// Integer fields by JSON key, per table; the two nested row arrays hold integers at every entry.
constexpr std::array<std::string_view, 4> kItemIntegers{"id", "price", "upgrade_to_item_id", "expire_time"};
constexpr std::array<std::string_view, 3> kTreeIntegers{"IndexX", "IndexY", "UnlockCost"};
constexpr std::array<std::string_view, 4> kShipIntegers{"InitEnergy", "InitMaxEnergy", "InitScanNum",
                                                        "InitChargeLimit"};
constexpr std::array<std::string_view, 5> kLevelIntegers{"Deep", "ChildIndex", "RewardType", "Cost",
                                                         "MapGenerateMethod"};
constexpr std::array<std::string_view, 2> kLevelRows{"ElementsNum", "TutorialElementsData"};
constexpr std::array<std::string_view, 4> kPluginIntegers{"ReactiveValue", "RecycleValue", "Rarelity", "ActiveMode"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& keys, std::string_view key) {
  for (const auto k : keys)
    if (k == key) return true;
  return false;
}

// Compares the bare member name without regard to depth, so a listed name counts as an integer
// field wherever it is nested in the record. The boost and localization tables reach the default
// and have no such fields here.
bool isIntegerKey(std::size_t position, std::string_view key) {
  switch (position) {
    case kItem:
      return among(kItemIntegers, key);
    case kTechTree:
      return among(kTreeIntegers, key);
    case kSpaceship:
      return among(kShipIntegers, key);
    case kChapter:
      return among(kLevelIntegers, key);
    case kPlugin:
      return among(kPluginIntegers, key);
    default:
      return false;
  }
}

// A value written 3.0 is a float but equals its truncation, so it passes; 2.5 does not. The finite
// test matters because NaN differs from itself and would otherwise count as a fraction.
bool hasFraction(const Json& value) {
  if (!value.is_number_float()) return false;
  const double d = value.get<double>();
  return std::isfinite(d) && std::trunc(d) != d;
}

// Walks one record depth first and carries the field path along, so that a warning can name the
// exact place. It holds the findings by reference and must not outlive them; checkTableRoot makes
// a temporary one per record.
class FractionWalk {
 public:
  FractionWalk(std::size_t position, std::string record, TableFindings& findings)
      : _position(position), _record(std::move(record)), _findings(findings) {}

  // Walks an object's members; path is the field path of the object ("" for the record).
  void object(const Json& node, const std::string& path) {
    for (const auto& [key, value] : node.items()) {
      const std::string field = path.empty() ? key : path + "." + key;
      if (isIntegerKey(_position, key) && hasFraction(value)) warn(field, value);
      // The numbers in these arrays have no member name of their own, so the name of the outer
      // array decides. A hit is reported with both indexes, as in Level[2].ElementsNum[0][1].
      if (_position == kChapter && among(kLevelRows, key) && value.is_array()) rows(value, field);
      if (value.is_object()) object(value, field);
      // Only objects directly inside an array are followed. An array inside an array is looked
      // into by rows alone.
      if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
          if (value[i].is_object()) object(value[i], field + "[" + std::to_string(i) + "]");
      }
    }
  }

 private:
  void rows(const Json& outer, const std::string& field) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
      // An entry that is not an array is passed over without a finding, as this walk judges
      // fractions and not shape.
      if (!outer[i].is_array()) continue;
      for (std::size_t j = 0; j < outer[i].size(); ++j) {
        if (hasFraction(outer[i][j]))
          warn(field + "[" + std::to_string(i) + "][" + std::to_string(j) + "]", outer[i][j]);
      }
    }
  }

  void warn(const std::string& field, const Json& value) {
    _findings.warnings.emplace_back(fileOf(_position), _record, field,
                                    "a whole number (an integer field; the game drops the fraction)",
                                    describeJson(&value));
  }

  std::size_t _position;
  std::string _record;
  TableFindings& _findings;
};

// --- Reference checks ----------------------------------------------------------------------

template <std::size_t N>
bool isKind(const std::array<std::string_view, N>& kinds, std::string_view id) {
  return std::find(kinds.begin(), kinds.end(), id) != kinds.end();
}

// False both for a null table and for an absent key. A caller that must not report a missing
// record when the whole table is absent has to test the pointer first, as checkPluginId does.
template <class R>
bool has(const MapTable<R>* table, std::string_view key) {
  return table != nullptr && table->GetOrDefault(key) != nullptr;
}

// An id naming a plugin to be made (a starting, taught or reward plugin). Play handles every id:
// one that is no kind makes no plugin (the factory logs it), a kind without a record of its own
// plays with the fallback's; both are warnings.
void checkPluginId(const MapTable<plugin::Plugin>* plugins, std::size_t position, const std::string& record,
                   const std::string& field, const std::string& id, const char* what, TableFindings& findings) {
  const Json shown(id);
  // The kind is tested before the record, so an id that is no kind gets one warning and not a
  // second one for its missing record. With plugins null only the kind is judged.
  if (!isKind(kPluginKinds, id)) {
    findings.warnings.emplace_back(
        fileOf(position), record, field,
        std::string("a plugin kind, e.g. \"Plugin_13\" (") + what + "; play makes no plugin for it and logs an error)",
        describeJson(&shown));
  } else if (plugins && !has(plugins, id)) {
    findings.warnings.emplace_back(fileOf(position), record, field,
                                   "a plugin with a record in plugin_tbplugin.json (play uses " +
                                       std::string(kFallbackPluginId) + "'s and logs an error)",
                                   describeJson(&shown));
  }
}

// A record the rules look up by name, in the table at position.
template <class R>
void requireRecord(const MapTable<R>& table, std::size_t position, std::string_view field, std::string_view id,
                   const char* why, TableFindings& findings) {
  if (has(&table, id)) return;
  // The record part is left empty because an absent record has no index to name; the finding then
  // belongs to the file as a whole.
  findings.errors.emplace_back(fileOf(position), "", std::string(field),
                               "a record with " + std::string(field) + " " + shownText(id) + " (" + why + ")", "none");
}

void checkBoosts(const MapTable<tech::Boost>& boosts, TableFindings& findings) {
  for (std::size_t i = 0; i < boosts.DataList().size(); ++i) {
    const auto& boost = *boosts.DataList()[i];
    // Read by the boost of that kind, and for the fallback by every kind without a record.
    if (boost.ID != kFallbackBoostId && !isKind(kBoostKinds, boost.ID)) continue;
    // Reached only for the fallback and for known kinds, so Arg1 of other records is not judged,
    // whatever it holds.
    if (parseDecimalInt32(boost.Arg1)) continue;
    const Json arg(boost.Arg1);
    findings.errors.emplace_back(fileOf(kBoost), label(i, "ID", boost.ID), "Arg1",
                                 "an integer as decimal text, e.g. \"2\" (the boost's size, read when it is gained)",
                                 describeJson(&arg));
  }
}

// The first cycle of child links in a tree, as the node positions along it (the first again at
// the end), or empty. Iterative: a chain of any length the size cap lets in is walked without
// growing the call stack.
std::vector<std::size_t> findCycle(const tech::TechTree& tree,
                                   const std::map<std::string_view, std::size_t>& position) {
  // New is not yet reached, Open is on the current trail, Done is explored with no cycle found
  // below it. A link to an Open node closes a cycle. A link to a Done node is skipped, so two
  // parents sharing a child are no cycle and each node is expanded at most once.
  enum class Mark { New, Open, Done };
  const auto& nodes = tree.TechTreeNodeList;
  std::vector<Mark> marks(nodes.size(), Mark::New);
  struct Step {
    std::size_t node;
    std::size_t nextChild;
  };
  std::vector<Step> trail;  // the open nodes, root first
  // Each node is tried as a root, because a cycle may lie in a part of the tree that the earlier
  // roots do not reach.
  for (std::size_t root = 0; root < nodes.size(); ++root) {
    if (marks[root] != Mark::New) continue;
    marks[root] = Mark::Open;
    trail.push_back({root, 0});
    while (!trail.empty()) {
      // This reference points into trail, and the push_back below may move the elements. It must
      // not be used after that push; the next round takes back() anew.
      Step& step = trail.back();
      const auto& children = nodes[step.node]->ChildNodes;
      if (step.nextChild == children.size()) {
        marks[step.node] = Mark::Done;
        trail.pop_back();
        continue;
      }
      // The index moves on before the child is examined, so when the walk returns to this node it
      // continues with the following child instead of entering the same one again.
      const auto it = position.find(children[step.nextChild++]);
      if (it == position.end()) continue;  // an unknown child, warned of on its own
      const std::size_t child = it->second;
      if (marks[child] == Mark::Open) {
        std::vector<std::size_t> cycle;
        // The trail may begin with nodes that only lead to the cycle, so the copy starts at the
        // repeated node. With trail 0, 1, 2 and node 2 linking to 1, the result is 1, 2, 1. A node
        // that links to itself gives its position twice.
        auto from = std::find_if(trail.begin(), trail.end(), [&](const Step& s) { return s.node == child; });
        for (; from != trail.end(); ++from) cycle.push_back(from->node);
        cycle.push_back(child);
        return cycle;
      }
      if (marks[child] == Mark::New) {
        marks[child] = Mark::Open;
        trail.push_back({child, 0});
      }
    }
  }
  return {};
}

// A tree as play builds it: repeated ids, unknown children and boosts and cycles are all handled
// (logged, skipped, never opened), so they are warnings; the rules walk no path through the tree.
void checkTree(const tech::TechTree& tree, std::size_t index, const MapTable<tech::Boost>* boosts,
               TableFindings& findings) {
  const std::string record = label(index, "TechTreeID", tree.TechTreeID);
  const auto nodeLabel = [&](std::size_t n) {
    return "TechTreeNodeList[" + std::to_string(n) + "] (NodeID " + shownText(tree.TechTreeNodeList[n]->NodeID) + ")";
  };
  const auto warning = [&](std::string field, std::string expected, std::string found) {
    findings.warnings.emplace_back(fileOf(kTechTree), record, std::move(field), std::move(expected), std::move(found));
  };
  // The keys are views of the NodeID text held by the nodes, so the tree must stay unchanged while
  // this map is in use.
  std::map<std::string_view, std::size_t> position;
  for (std::size_t n = 0; n < tree.TechTreeNodeList.size(); ++n) {
    const auto& node = *tree.TechTreeNodeList[n];
    // emplace keeps the entry already there when an id repeats. If nodes 0 and 3 share an id, the
    // warning is placed at 3 and names 0, and child links with that id lead to node 0 in the cycle
    // search too.
    const auto [it, isNew] = position.emplace(node.NodeID, n);
    if (!isNew) {
      warning("TechTreeNodeList[" + std::to_string(n) + "].NodeID",
              "a NodeID not used by another node of this tree (TechTreeNodeList[" + std::to_string(it->second) +
                  "] has it; play logs it and finds only that one by id)",
              "the same id again");
    }
    const Json id(node.BindBoostID);
    if (!isKind(kBoostKinds, node.BindBoostID)) {
      warning(nodeLabel(n) + ".BindBoostID",
              "a boost kind, e.g. \"Boost_ChargeLimit_1\" (the boost the node grants; play grants none and logs it)",
              describeJson(&id));
    } else if (boosts && !has(boosts, node.BindBoostID)) {
      warning(nodeLabel(n) + ".BindBoostID",
              "a boost with a record in tech_tbboost.json (play uses " + std::string(kFallbackBoostId) +
                  "'s and logs an error)",
              describeJson(&id));
    }
  }
  // A second pass is needed because a node may list a child that stands later in the array;
  // position must hold every id before a link can be called unknown.
  for (std::size_t n = 0; n < tree.TechTreeNodeList.size(); ++n) {
    const auto& children = tree.TechTreeNodeList[n]->ChildNodes;
    for (std::size_t c = 0; c < children.size(); ++c) {
      if (position.count(children[c]) != 0) continue;
      const Json id(children[c]);
      warning(nodeLabel(n) + ".ChildNodes[" + std::to_string(c) + "]",
              "the NodeID of a node of this tree (play logs it and skips it)", describeJson(&id));
    }
  }
  // A node on a cycle is never a head node nor has all parents bought before it, so only a free
  // unlock opens it.
  const std::vector<std::size_t> cycle = findCycle(tree, position);
  // findCycle stops at its first hit, so a tree gets at most one cycle warning even if it has
  // several cycles.
  if (cycle.empty()) return;
  // A long cycle is shown by its ends, so the message stays one readable line.
  const std::size_t nodes = cycle.size() - 1;
  std::string shown;
  for (std::size_t k = 0; k < cycle.size(); ++k) {
    if (nodes > kShownCycleNodes && k == kShownCycleNodes / 2) {
      shown += " -> ... (" + std::to_string(nodes) + " nodes)";
      // Jumps so that the last four entries follow, counting the loop's own increment. For 20
      // nodes the list has 21 entries: 0 to 3 are shown, k becomes 16, and the loop goes on with
      // 17 to 20, the last being the first node again.
      k = cycle.size() - kShownCycleNodes / 2 - 1;
      continue;
    }
    shown += (k ? " -> " : "") + shownText(tree.TechTreeNodeList[cycle[k]]->NodeID);
  }
  // The entry before the last is the node whose child link closes the cycle, so the warning points
  // at the list to edit. For a node that links to itself it is that node.
  warning(nodeLabel(cycle[cycle.size() - 2]) + ".ChildNodes",
          "children that never lead back to the node (play opens a node on the cycle only for free: at cost 0 "
          "or unlocked without the rules)",
          "the cycle " + shown);
}

void checkShips(const MapTable<tech::Spaceship>& ships, const MapTable<tech::TechTree>* trees,
                const MapTable<plugin::Plugin>* plugins, TableFindings& findings) {
  for (std::size_t i = 0; i < ships.DataList().size(); ++i) {
    const auto& ship = *ships.DataList()[i];
    const std::string record = label(i, "ID", ship.ID);
    // Without the tech tree table the link cannot be judged, so it is passed over instead of being
    // reported for each ship.
    if (trees && !has(trees, ship.BindTechTreeID)) {
      const Json id(ship.BindTechTreeID);
      findings.errors.emplace_back(fileOf(kSpaceship), record, "BindTechTreeID",
                                   "the TechTreeID of a record of tech_tbtechtree.json (built when the ship is given)",
                                   describeJson(&id));
    }
    for (std::size_t p = 0; p < ship.InitPlguinsID.size(); ++p) {
      checkPluginId(plugins, kSpaceship, record, "InitPlguinsID[" + std::to_string(p) + "]", ship.InitPlguinsID[p],
                    "a starting plugin", findings);
    }
  }
}

// The reward is checked for every level, then MapGenerateMethod decides the rest: Default looks at
// ElementsNum and returns, any other value goes on to the tutorial fields. The argument at is the
// path of the level inside its chapter and is put before each field name.
void checkLevel(const map::Level& level, const std::string& record, const std::string& at,
                const MapTable<plugin::Plugin>* plugins, TableFindings& findings) {
  const auto finding = [&](std::vector<TableFormatError>& to, const std::string& field, std::string expected,
                           std::string found) {
    to.emplace_back(fileOf(kChapter), record, at + "." + field, std::move(expected), std::move(found));
  };
  using tech::ERewardType;
  // Kept as a number so that the message can show a value that has no member name; where nameOf
  // finds one, the name is added in brackets.
  const auto reward = static_cast<std::int32_t>(level.RewardType);
  if (level.RewardType == ERewardType::Plugin) {
    checkPluginId(plugins, kChapter, record, at + ".RewardID", level.RewardID, "the reward", findings);
  } else if (level.RewardType != ERewardType::Default) {
    finding(findings.warnings, "RewardType",
            "0 (Default) or 1 (Plugin): play grants no other kind of reward and logs an error",
            "the number " + std::to_string(reward) +
                (nameOf(level.RewardType) ? " (" + enumText(level.RewardType) + ")" : ""));
  }
  if (level.MapGenerateMethod == map::EMapGenerateMethod::Default) {
    std::int64_t piles = 0;
    // Only the second number of a row counts. A row with fewer than two adds nothing, and a
    // negative count is taken as 0 so that it cannot hide an excess elsewhere: 20, -3 and 8 make
    // 28 piles, not 25. The sum is 64 bits wide, so large 32-bit counts do not overflow it.
    for (const auto& row : level.ElementsNum) piles += row.size() >= 2 ? std::max<std::int64_t>(row[1], 0) : 0;
    if (piles > kInnerCells) {
      finding(findings.warnings, "ElementsNum", "piles for at most the 25 inner cells (play leaves the rest out)",
              std::to_string(piles) + " piles");
    }
    return;
  }
  const auto& rows = level.TutorialElementsData;
  // Both the number of rows and the length of each must match: five rows of which one has four
  // counts do not fit, nor does an empty array.
  bool fits = rows.size() == kTutorialRows;
  for (const auto& row : rows) fits = fits && row.size() == kTutorialColumns;
  if (!fits) {
    finding(findings.warnings, "TutorialElementsData",
            "5 rows of 5 counts, one per inner cell (play fills what is given)", std::to_string(rows.size()) + " rows");
  }
  const auto& teaching = level.TutorialPluginsData;
  // The size is tested before entry 2 is read, so a shorter list is never indexed past its end. An
  // empty list passes without a finding.
  if (teaching.size() >= kTeachingEntries) {
    checkPluginId(plugins, kChapter, record, at + ".TutorialPluginsData[2]", teaching[2], "the taught plugin",
                  findings);
  } else if (!teaching.empty()) {
    finding(findings.warnings, "TutorialPluginsData",
            "no entries, or three: column, row, plugin id (play teaches the empty id, so nothing is placed)",
            std::to_string(teaching.size()) + (teaching.size() == 1 ? " entry" : " entries"));
  }
}

void checkChapters(const MapTable<map::Chapter>& chapters, const MapTable<plugin::Plugin>* plugins,
                   TableFindings& findings) {
  for (std::size_t i = 0; i < chapters.DataList().size(); ++i) {
    const auto& chapter = *chapters.DataList()[i];
    const std::string record = label(i, "ChapterID", chapter.ChapterID);
    // The bridge draws the first planets among the levels of depth 1: without one a run has
    // nowhere to go.
    const bool hasFirstPlanet = std::any_of(chapter.Level.begin(), chapter.Level.end(),
                                            [](const auto& level) { return level->Deep == kFirstDepth; });
    // any_of is false for an empty list, so a chapter without levels is reported here as well,
    // with its own wording for what was found.
    if (!hasFirstPlanet) {
      findings.errors.emplace_back(fileOf(kChapter), record, "Level",
                                   "a level of Deep 1 (the first planets a run in this chapter can go to)",
                                   chapter.Level.empty() ? "no levels" : "no level of Deep 1");
    }
    // The levels are checked even when the first planet is missing, so one pass reports both kinds
    // of finding.
    for (std::size_t l = 0; l < chapter.Level.size(); ++l) {
      const std::string at = "Level[" + std::to_string(l) + "] (LevelID " + shownText(chapter.Level[l]->LevelID) + ")";
      checkLevel(*chapter.Level[l], record, at, plugins, findings);
    }
  }
}

template <class E>
void warnUnnamed(E value, const std::string& record, const char* field, const char* members, TableFindings& findings) {
  // An enumeration value can hold a number that no member has; such a number is what gets reported
  // here.
  if (nameOf(value)) return;
  findings.warnings.emplace_back(fileOf(kPlugin), record, field, std::string("one of ") + members,
                                 "the number " + enumText(value));
}

void checkPlugins(const MapTable<plugin::Plugin>& plugins, TableFindings& findings) {
  for (std::size_t i = 0; i < plugins.DataList().size(); ++i) {
    const auto& p = *plugins.DataList()[i];
    const std::string record = label(i, "ID", p.ID);
    warnUnnamed(p.Rarelity, record, "Rarelity", "0 (Common), 1 (Rare), 2 (Unique): no random grant draws it", findings);
    warnUnnamed(p.ActiveMode, record, "ActiveMode", "0 (Active), 1 (Passive)", findings);
  }
}

}  // namespace

void checkTableRoot(std::size_t position, const Json& root, TableFindings& findings) {
  if (!root.is_array() && !root.is_object()) {
    // Read as a table without records: harmless for the two tables the rules may find empty.
    auto& to = position == kItem || position == kLocalization ? findings.warnings : findings.errors;
    to.emplace_back(fileOf(position), "", "", "an array of records", describeJson(&root));
    return;
  }
  // The boost, spaceship and plugin tables share the last case. A new table with another key field
  // needs a case of its own, or its records would be named by index alone.
  const std::string_view keyField = position == kItem           ? "id"
                                    : position == kTechTree     ? "TechTreeID"
                                    : position == kLocalization ? "Key"
                                    : position == kChapter      ? "ChapterID"
                                                                : "ID";
  std::size_t index = 0;
  // An object is accepted as a root as well; the loop then visits its member values, and the index
  // counts them in that order.
  for (const Json& record : root) {
    if (record.is_object()) {
      const auto key = record.find(keyField);
      // Index alone is the name when the key is missing or neither text nor number. A numeric key
      // 7 in record 4 of the item table gives #4 (id "7"), since its dumped text is quoted like
      // any other key.
      std::string name = "#" + std::to_string(index);
      if (key != record.end() && key->is_string()) name = label(index, keyField, key->get_ref<const std::string&>());
      if (key != record.end() && key->is_number()) name = label(index, keyField, key->dump());
      FractionWalk(position, name, findings).object(record, "");
    }
    // Advances for entries that are not objects too, so the index in a message matches the place
    // in the file.
    ++index;
  }
}

void checkReferences(const TableView& t, TableFindings& findings) {
  if (t.boost) {
    // The fallback record is demanded even if each boost kind has a record of its own.
    requireRecord(*t.boost, kBoost, "ID", kFallbackBoostId, "the record of every boost kind without its own", findings);
    checkBoosts(*t.boost, findings);
  }
  if (t.techTree) {
    for (std::size_t i = 0; i < t.techTree->DataList().size(); ++i)
      checkTree(*t.techTree->DataList()[i], i, t.boost, findings);
  }
  if (t.spaceship) {
    requireRecord(*t.spaceship, kSpaceship, "ID", kStartShipId, "the ship every run starts with", findings);
    checkShips(*t.spaceship, t.techTree, t.plugin, findings);
  }
  if (t.chapter) {
    requireRecord(*t.chapter, kChapter, "ChapterID", kStartChapterId, "the chapter every run loads", findings);
    checkChapters(*t.chapter, t.plugin, findings);
  }
  // The plugin table's own checks come last, although ships and chapters have already looked ids
  // up in it; those lookups need only the table, not the outcome of these checks.
  if (t.plugin) {
    requireRecord(*t.plugin, kPlugin, "ID", kFallbackPluginId, "the record of every plugin kind without its own",
                  findings);
    checkPlugins(*t.plugin, findings);
  }
}

}  // namespace ember::cfg
