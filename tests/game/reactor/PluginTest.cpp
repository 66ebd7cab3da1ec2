// Plugins: the factory, the line and facing-cell geometry, Emit, the trigger rule, and the rule of
// each of the seventeen kinds (a table of hand-made boards and the messages they must send).

#include "tests/game/reactor/ReactorBoard.h"

#include "game/config/TableChecks.h"
#include "game/framework/GridPos.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/SkillHelper.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/MapHelper.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/PluginHelper.h"
#include "game/reactor/Trigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;
using Positions = std::vector<GridPos>;

// This gives the "x,y" form in which the board's messages write positions, so expected lines can
// be built from it.
std::string at(GridPos p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Two requests for the same id must give different objects, since a plugin keeps state of its own
// such as its position and store. A new copy stands at (0,0) until it is placed, and a copy of a
// copy keeps the id.
TEST(PluginFactory, EveryKindGivesAFreshCopyBoundToItsOwnRecord) {
  ReactorBoard board;
  // Checking the size first keeps the loop from passing on an empty or shortened list of kinds.
  ASSERT_EQ(PluginHelper::Type().size(), 17u);
  for (const auto& [name, prototype] : PluginHelper::Type()) {
    SCOPED_TRACE(std::string(name));
    const std::shared_ptr<PluginElement_V2> a = PluginHelper::GetPlugin(name);
    const std::shared_ptr<PluginElement_V2> b = PluginHelper::GetPlugin(name);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Id(), name);
    EXPECT_EQ(a->CostWhenClick(), 100);
    EXPECT_EQ(a->IndexPos, (GridPos{0, 0}));
    EXPECT_EQ(a->MakeCopy()->Id(), name);
  }
  // No error line means that no kind had to fall back to another kind's record.
  EXPECT_TRUE(board.world().errorLines().empty());
}

// An unknown id yields null and one error line. Placing that null leaves the slot empty and stops
// before any message is sent.
TEST(PluginFactory, AnUnknownIdIsLoggedAndPlacesNothing) {
  ReactorBoard board;
  EXPECT_EQ(PluginHelper::GetPlugin("Plugin_404"), nullptr);
  EXPECT_EQ(board.world().errorLines(), Strings{"字典中不存在Plugin_404插件"});
  board.clearMessages();
  board.place({0, 3}, "Plugin_404");
  EXPECT_FALSE(board.map().GetGrid({0, 3})->IsPluginFilled);
  EXPECT_TRUE(board.messages().empty()) << "no slot, container or link cost message";
}

// The kinds reach the factory only through the copy interface; Trigger is an empty class.
static_assert(std::is_base_of_v<IPluginCopy, PluginElement_V2>);
static_assert(std::is_default_constructible_v<Trigger>);

// This lookup logs a different text from GetPlugin for the same missing id, so the two are checked
// separately. It also returns a new object on each call.
TEST(PluginFactory, EachLookupNamesTheMissingIdInItsOwnWords) {
  ReactorBoard board;
  EXPECT_EQ(PluginHelper::CopyPluginElement("Plugin_404"), nullptr);
  EXPECT_EQ(board.world().errorLines(), Strings{"没有找到Id为Plugin_404的Plugin"});
  const auto a = PluginHelper::CopyPluginElement("Plugin_3");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Id(), "Plugin_3");
  EXPECT_NE(PluginHelper::CopyPluginElement("Plugin_3"), a);
}

// The kind still exists in the factory but its record does not. The copy then takes the fallback
// record whole, so it reports that record's id and its reactive value of 2 instead of its own.
TEST(PluginFactory, AKindWithoutARecordUsesTheNeutronEmitterRecord) {
  TableTexts tables = boardTables();
  std::string plugins = tables.texts.at("plugin_tbplugin");
  const std::string plug = "\"Plugin_Plug\"";
  // Renaming the id keeps the table well formed and its row count unchanged. The quotes in the
  // search text keep it from matching a longer id that starts the same way.
  plugins.replace(plugins.find(plug), plug.size(), "\"Plugin_Plug_Renamed\"");
  tables.set("plugin_tbplugin", plugins);
  ReactorBoard board({}, tables);
  // Clearing here leaves the missing-record line from the lookup below as the only error in the
  // log.
  board.world().game().clearLog();
  const std::shared_ptr<PluginElement_V2> p = PluginHelper::GetPlugin("Plugin_Plug");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Id(), "Plugin_NeutronEmitter");
  EXPECT_EQ(p->ReactiveValue(), 2);
  EXPECT_EQ(board.world().errorLines(), Strings{"没有找到Plugin_Plug的数据配置"});
}

// Catching the exception by hand, rather than only expecting a throw, lets the test read its
// message.
TEST(PluginFactory, WithoutTheFallbackRecordTheTablesDoNotLoad) {
  // A copy of a kind without its record would fail in play; the tables are refused at load instead.
  TableTexts tables = boardTables();
  std::string plugins = tables.texts.at("plugin_tbplugin");
  const std::string id = "\"Plugin_NeutronEmitter\"";
  plugins.replace(plugins.find(id), id.size(), "\"Plugin_NeutronEmitter_Renamed\"");
  tables.set("plugin_tbplugin", plugins);
  try {
    ReactorBoard board({}, tables);
    // This is reached only if the constructor returns, which would mean the tables were accepted.
    ADD_FAILURE() << "the tables loaded without the fallback record";
  } catch (const std::exception& e) {
    const std::string message = e.what();
    // The message has to name both the table file and the missing id, so that whoever edits the
    // tables can find the row.
    EXPECT_NE(message.find("plugin_tbplugin.json"), std::string::npos) << message;
    EXPECT_NE(message.find("\"Plugin_NeutronEmitter\""), std::string::npos) << message;
  }
}

// The table checks know the kinds by name; they must be the factories' own.
TEST(PluginFactory, TableChecksKnowTheKindsTheFactoriesMake) {
  // The vectors are compared element by element, so the names in the table checks must also stand
  // in the factory's iteration order, not just form the same set.
  std::vector<std::string_view> plugins;
  for (const auto& [name, prototype] : PluginHelper::Type()) plugins.push_back(name);
  EXPECT_EQ(plugins, std::vector<std::string_view>(cfg::kPluginKinds.begin(), cfg::kPluginKinds.end()));
  std::vector<std::string_view> boosts;
  for (const auto& [name, prototype] : SkillHelper::Type()) boosts.push_back(name);
  EXPECT_EQ(boosts, std::vector<std::string_view>(cfg::kBoostKinds.begin(), cfg::kBoostKinds.end()));
}

// The keys are built from the id alone, so a new kind needs texts under "T_" + id + "_Name" and
// "T_" + id + "_Desc".
TEST(PluginFactory, DisplayKeysFollowTheId) {
  EXPECT_EQ(PluginHelper::GetPluginNameLocKey("Plugin_3"), "T_Plugin_3_Name");
  EXPECT_EQ(PluginHelper::GetPluginDescriptionLocKey("Plugin_3"), "T_Plugin_3_Desc");
}

// Members are initialised in the order they are declared. The board has to come first because it
// loads the tables from which the factory fills the plugin.
class PluginGeometry : public ::testing::Test {
 protected:
  ReactorBoard board;
  // This copy is never placed by the fixture. The geometry methods take the slot as an argument,
  // so one object serves for all slots.
  std::shared_ptr<PluginElement_V2> plugin = PluginHelper::GetPlugin("Plugin_NeutronEmitter");
};

// The nearest cell comes first whichever edge the slot is on. Emit depends on this order, since it
// gives to the first pile in the line that holds particles.
TEST_F(PluginGeometry, LinesRunFromThePluginOutward) {
  const struct {
    GridPos slot;
    Positions line;
  } cases[] = {
      {{0, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      {{6, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
      {{2, 0}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {{2, 6}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(at(c.slot));
    EXPECT_EQ(plugin->GetRowOrColumn(board.map(), c.slot), c.line);
  }
}

// A left or right edge is recognised before a bottom or top one, so the corner (0,0) counts as
// left and faces (1,0). A position on no edge gives (0,0) for both results, which is a corner and
// holds no pile.
TEST_F(PluginGeometry, FacingCellIsTheInnerNeighbour) {
  const struct {
    GridPos slot, facing, opposite;
    bool leftOrRight;
  } cases[] = {
      {{0, 3}, {1, 3}, {6, 3}, true},  {{3, 0}, {3, 1}, {3, 6}, false}, {{6, 3}, {5, 3}, {0, 3}, true},
      {{3, 6}, {3, 5}, {3, 0}, false}, {{3, 3}, {0, 0}, {0, 0}, false},  // on no edge
      {{0, 0}, {1, 0}, {0, 0}, true},                                    // a corner has no opposite slot
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(at(c.slot));
    EXPECT_EQ(PluginElement_V2::GetPluginElementPos(board.map(), c.slot), c.facing);
    EXPECT_EQ(PluginElement_V2::GetRelativePos(board.map(), c.slot), c.opposite);
    EXPECT_EQ(PluginElement_V2::IsLeftOrRight(board.map(), c.slot), c.leftOrRight);
  }
}

// The cells (1,3) and (2,3) are empty and get skipped, so the pile of 2 at (3,3) takes all three
// particles and ends at 5. There is one move message per particle but one report for the whole
// emission.
TEST_F(PluginGeometry, EmitGivesOneAtATimeToTheFirstPileHoldingParticles) {
  board.lay("0,0,0,0,0/0,0,0,0,0/0,0,2,0,0/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_NeutronEmitter");
  PluginElement_V2& p = *board.map().GetGrid({0, 3})->PluginElement();
  board.clearMessages();
  p.Emit(board.map().Context(), 3);
  EXPECT_EQ(board.messages(), (Strings{"FissionElementMoveEvent 0,3 3,3", "FissionElementMoveEvent 0,3 3,3",
                                       "FissionElementMoveEvent 0,3 3,3",
                                       "PluginElementGiveBackEvent Plugin_NeutronEmitter 0,3 2 3,3=3"}));
  EXPECT_EQ(board.map().GetElement({3, 3})->Value(), 5);
  board.lay("0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0");
  board.clearMessages();
  // With no pile to choose there is no report either, unlike an emission of 0 toward a pile that
  // exists.
  p.Emit(board.map().Context(), 3);
  EXPECT_TRUE(board.messages().empty()) << "a line without particles gets nothing";
}

// The target is chosen before the count matters. With 0 or -2 no particle moves and the pile keeps
// its 3, but the report goes out with the count as it was given, so "2,1=-2" can appear in it.
TEST_F(PluginGeometry, EmitOfNothingStillReportsTheCellItChose) {
  board.lay("0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,3,0,0,0");
  board.place({2, 0}, "Plugin_NeutronEmitter");
  PluginElement_V2& p = *board.map().GetGrid({2, 0})->PluginElement();
  for (int count : {0, -2}) {
    SCOPED_TRACE(count);
    board.clearMessages();
    p.Emit(board.map().Context(), count);
    EXPECT_EQ(board.messages(),
              Strings{"PluginElementGiveBackEvent Plugin_NeutronEmitter 2,0 2 2,1=" + std::to_string(count)});
    EXPECT_EQ(board.map().GetElement({2, 1})->Value(), 3);
  }
}

// The fire-once flag from the tables does not stop a firing by itself. The pile of 1 at (3,3)
// becomes 2, 4 and 8 over three firings, because nothing here marks the plugin as used.
TEST_F(PluginGeometry, APluginMarkedFireOnceStillFiresAtEveryFiring) {
  board.lay("0,0,0,0,0/0,0,0,0,0/1,1,1,1,1/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_NeutronExtender");  // IsActiveOnce in the tables
  PluginElement_V2& p = *board.map().GetGrid({0, 3})->PluginElement();
  ASSERT_TRUE(p.IsActiveOnce());
  for (int firing = 1; firing <= 3; ++firing) {
    SCOPED_TRACE(firing);
    board.clearMessages();
    board.map().ActivePlugins(board.world().container());
    EXPECT_EQ(board.messages({"PluginElementGiveBackEvent"}).size(), 1u);
  }
  EXPECT_EQ(board.map().GetElement({3, 3})->Value(), 8) << "doubled at each of the three firings";
}

// Two things must come together to stop a firing: the flag in the tables and the mark set by
// UsePlugin. The Plug gets the same call but lacks the flag, so it sends no message and keeps
// firing.
TEST_F(PluginGeometry, TheTriggerMarkStopsOnlyAFireOncePluginUntilTheNextReactionStart) {
  board.lay("0,0,0,0,0/0,0,0,0,0/1,1,1,1,1/0,0,0,0,0/0,0,0,0,0");
  board.place({0, 3}, "Plugin_NeutronExtender");  // IsActiveOnce
  board.place({6, 2}, "Plugin_Plug");             // not
  PluginElement_V2& once = *board.map().GetGrid({0, 3})->PluginElement();
  PluginElement_V2& every = *board.map().GetGrid({6, 2})->PluginElement();
  board.clearMessages();
  once.UsePlugin();
  every.UsePlugin();
  EXPECT_EQ(board.messages(), Strings{"PluginElementOnceUsedTriggerEvent Plugin_NeutronExtender 0,3"});
  EXPECT_FALSE(once.IsTriggerLogic());
  EXPECT_TRUE(every.IsTriggerLogic());
  board.clearMessages();
  board.map().ActivePlugins(board.world().container());
  EXPECT_EQ(board.messages({"PluginElementGiveBackEvent"}),
            Strings{"PluginElementGiveBackEvent Plugin_Plug 6,2 1 5,2=1"})
      << "the marked fire-once plugin does not fire";
  // Reverting clears the mark at once. The start of a round does the same, so a mark lasts for one
  // reaction at most.
  once.RevertPlugin();
  EXPECT_TRUE(once.IsTriggerLogic());
  once.UsePlugin();
  once.StartRoundHandler();  // what every reaction start does
  EXPECT_TRUE(once.IsTriggerLogic());
}

// The number after each name counts the firing reports sent when the hook's list ran. "active 1"
// therefore shows that the list is raised after the plugin's own work, while "start 0" comes
// before any firing.
TEST_F(PluginGeometry, EachHookRaisesItsListAfterItself) {
  board.lay("0,0,0,0,0/0,0,0,0,0/0,0,3,0,0/0,0,0,0,0/0,0,0,0,0");
  const std::shared_ptr<PluginElement_V2> p = PluginHelper::GetPlugin("Plugin_NeutronEmitter");
  Strings calls;
  const auto note = [&](std::string name) {
    // The board is a fixture member, so it is bound to a local reference for the capture. The name
    // is captured by value because the parameter is gone once the outer lambda returns.
    return [&calls, &board = board, name] {
      calls.push_back(name + " " + std::to_string(board.messages({"PluginElementGiveBackEvent"}).size()));
    };
  };
  p->onPluginIn.add(note("in"));
  p->onStartRound.add(note("start"));
  p->onActive.add(note("active"));
  p->onLayerStart.add(note("layer"));
  p->onPullout.add(note("out"));
  // The object itself is placed, not its id, because a lookup by id would give a new copy without
  // the callbacks added above.
  board.map().SetPlugin({0, 3}, p);
  board.world().idle(1);  // the map starts and builds its ring
  board.clearMessages();
  board.react();
  board.map().RemovePlugin({0, 3});
  // The first four entries are read by index below, so the test has to stop here if the list is
  // too short.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0], "in 0");
  EXPECT_EQ(calls[1], "start 0");
  EXPECT_EQ(calls[2], "active 1") << "after the firing's report";
  EXPECT_EQ(calls[3], "layer 1");
  // The plugin may fire again during the reaction, so the expected number is read from the
  // messages instead of being written as a constant.
  EXPECT_EQ(calls.back(), "out " + std::to_string(board.messages({"PluginElementGiveBackEvent"}).size()));
}

// Each collected particle raises the store by one and sends its own message, in which the running
// count goes 1, then 2.
TEST_F(PluginGeometry, ACollectedParticleIsCountedAndReportedAndTheStoreCanBeSpent) {
  board.place({0, 3}, "Plugin_NeutronEmitter");
  PluginElement_V2& p = *board.map().GetGrid({0, 3})->PluginElement();
  board.clearMessages();
  p.PluginElementFusionHandler({1, 3}, {0, 3});
  p.PluginElementFusionHandler({1, 3}, {0, 3});
  EXPECT_EQ(board.messages(),
            (Strings{"PluginElementCollectEvent 1,3 0,3 1 2", "PluginElementCollectEvent 1,3 0,3 2 2"}));
  EXPECT_EQ(p.Value(), 2);
  EXPECT_TRUE(p.ConsumeZhongZi()) << "the price is never set, so the store always suffices";
  // A successful spend at a price of zero takes nothing out of the store.
  EXPECT_EQ(p.Value(), 2);
}

// --- the kinds: one firing on a hand-made board -----------------------------------------------

Strings moves(GridPos from, GridPos to, int n) {
  // The result is n equal lines, one per particle. A negative n would become a huge size in the
  // cast, so callers pass 0 or more.
  return Strings(static_cast<std::size_t>(n), "FissionElementMoveEvent " + at(from) + " " + at(to));
}

// The left side is taken by value and extended, so a chain of moves followed by a report reads in
// the order in which the messages are sent.
Strings operator+(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of the table describes a single firing from start to end. In the pile texts the slashes
// separate the rows and a "-" marks an inner cell without a pile.
struct FiringCase {
  const char* label;
  const char* plugin;
  GridPos slot;
  const char* before;  // piles, rows y 5..1
  // This is the complete list in order, so an extra or misplaced message fails the case as well.
  Strings messages;    // what one firing sends
  const char* after;
};

// Kinds differ in which piles they choose and how many particles they give, and the report lists
// every chosen cell with its amount. A kind that chooses by pile size may report an empty list,
// while the extender also lists cells with a gain of 0.
TEST(PluginKinds, EachFiringKindGivesWhatItsRuleSays) {
  const char* const empty = "0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0";
  // One pile of 2 at (3,3) leaves 24 of the 25 piles empty. That is why Plugin_3 emits 24 here and
  // the pile ends at 26.
  const char* const row3 = "0,0,0,0,0/0,0,0,0,0/0,0,2,0,0/0,0,0,0,0/0,0,0,0,0";
  // Some rows differ only in the edge they start from, because the order can depend on it. The
  // regulator goes from low to high coordinates even from the right or top edge, where the
  // plugin's own line would run the other way. The infusion device picks the far end of its line,
  // so its target changes with the edge.
  const FiringCase cases[] = {
      {"Plug gives one to the cell it faces",
       "Plugin_Plug",
       {0, 3},
       empty,
       moves({0, 3}, {1, 3}, 1) + Strings{"PluginElementGiveBackEvent Plugin_Plug 0,3 1 1,3=1"},
       "0,0,0,0,0/0,0,0,0,0/1,0,0,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"6 gives one to the centre from any slot",
       "Plugin_6",
       {5, 0},
       empty,
       moves({5, 0}, {3, 3}, 1) + Strings{"PluginElementGiveBackEvent Plugin_6 5,0 2 3,3=1"},
       "0,0,0,0,0/0,0,0,0,0/0,0,1,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"3 emits the count of empty piles",
       "Plugin_3",
       {0, 3},
       row3,
       moves({0, 3}, {3, 3}, 24) + Strings{"PluginElementGiveBackEvent Plugin_3 0,3 1 3,3=24"},
       "0,0,0,0,0/0,0,0,0,0/0,0,26,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"13 emits the fire count, 0 at the start, and still reports",
       "Plugin_13",
       {0, 3},
       row3,
       Strings{"PluginElementGiveBackEvent Plugin_13 0,3 2 3,3=0"},
       row3},
      {"regeneration core feeds the piles of 2 or fewer in its line",
       "Plugin_ElementRegenerationCore",
       {0, 3},
       "0,0,0,0,0/0,0,0,0,0/3,1,5,2,0/0,0,0,0,0/0,0,0,0,0",
       moves({0, 3}, {2, 3}, 1) + moves({0, 3}, {4, 3}, 1) + moves({0, 3}, {5, 3}, 1) +
           Strings{"PluginElementGiveBackEvent Plugin_ElementRegenerationCore 0,3 3 2,3=1 4,3=1 5,3=1"},
       "0,0,0,0,0/0,0,0,0,0/3,2,5,3,1/0,0,0,0,0/0,0,0,0,0"},
      {"regeneration core reports also when it gives nothing",
       "Plugin_ElementRegenerationCore",
       {0, 3},
       "0,0,0,0,0/0,0,0,0,0/3,3,3,3,3/0,0,0,0,0/0,0,0,0,0",
       Strings{"PluginElementGiveBackEvent Plugin_ElementRegenerationCore 0,3 3"},
       "0,0,0,0,0/0,0,0,0,0/3,3,3,3,3/0,0,0,0,0/0,0,0,0,0"},
      {"regulator on the left edge gives two each, low x first",
       "Plugin_ElementRegulator",
       {0, 3},
       empty,
       moves({0, 3}, {1, 3}, 2) + moves({0, 3}, {2, 3}, 2) + moves({0, 3}, {3, 3}, 2) + moves({0, 3}, {4, 3}, 2) +
           moves({0, 3}, {5, 3}, 2) +
           Strings{"PluginElementGiveBackEvent Plugin_ElementRegulator 0,3 1 1,3=2 2,3=2 3,3=2 4,3=2 5,3=2"},
       "0,0,0,0,0/0,0,0,0,0/2,2,2,2,2/0,0,0,0,0/0,0,0,0,0"},
      {"regulator on the right edge gives two each, low x first",
       "Plugin_ElementRegulator",
       {6, 3},
       empty,
       moves({6, 3}, {1, 3}, 2) + moves({6, 3}, {2, 3}, 2) + moves({6, 3}, {3, 3}, 2) + moves({6, 3}, {4, 3}, 2) +
           moves({6, 3}, {5, 3}, 2) +
           Strings{"PluginElementGiveBackEvent Plugin_ElementRegulator 6,3 1 1,3=2 2,3=2 3,3=2 4,3=2 5,3=2"},
       "0,0,0,0,0/0,0,0,0,0/2,2,2,2,2/0,0,0,0,0/0,0,0,0,0"},
      {"regulator on the top edge gives two each, low y first",
       "Plugin_ElementRegulator",
       {3, 6},
       empty,
       moves({3, 6}, {3, 1}, 2) + moves({3, 6}, {3, 2}, 2) + moves({3, 6}, {3, 3}, 2) + moves({3, 6}, {3, 4}, 2) +
           moves({3, 6}, {3, 5}, 2) +
           Strings{"PluginElementGiveBackEvent Plugin_ElementRegulator 3,6 1 3,1=2 3,2=2 3,3=2 3,4=2 3,5=2"},
       "0,0,2,0,0/0,0,2,0,0/0,0,2,0,0/0,0,2,0,0/0,0,2,0,0"},
      {"infusion device from the left edge feeds the far end",
       "Plugin_EnergyInfusionDevice",
       {0, 3},
       empty,
       moves({0, 3}, {5, 3}, 2) + Strings{"PluginElementGiveBackEvent Plugin_EnergyInfusionDevice 0,3 2 5,3=2"},
       "0,0,0,0,0/0,0,0,0,0/0,0,0,0,2/0,0,0,0,0/0,0,0,0,0"},
      {"infusion device from the right edge",
       "Plugin_EnergyInfusionDevice",
       {6, 3},
       empty,
       moves({6, 3}, {1, 3}, 2) + Strings{"PluginElementGiveBackEvent Plugin_EnergyInfusionDevice 6,3 2 1,3=2"},
       "0,0,0,0,0/0,0,0,0,0/2,0,0,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"infusion device from the bottom edge",
       "Plugin_EnergyInfusionDevice",
       {3, 0},
       empty,
       moves({3, 0}, {3, 5}, 2) + Strings{"PluginElementGiveBackEvent Plugin_EnergyInfusionDevice 3,0 2 3,5=2"},
       "0,0,2,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"diffuser tops up every pile of 3, x outer",
       "Plugin_NeutronDiffuser",
       {5, 0},
       "3,0,0,0,0/0,0,0,3,0/0,0,0,0,0/0,3,0,0,0/0,0,0,0,0",
       moves({5, 0}, {1, 5}, 1) + moves({5, 0}, {2, 2}, 1) + moves({5, 0}, {4, 4}, 1) +
           Strings{"PluginElementGiveBackEvent Plugin_NeutronDiffuser 5,0 1 1,5=1 2,2=1 4,4=1"},
       "4,0,0,0,0/0,0,0,4,0/0,0,0,0,0/0,4,0,0,0/0,0,0,0,0"},
      {"diffuser with no pile of 3 reports an empty list",
       "Plugin_NeutronDiffuser",
       {5, 0},
       row3,
       Strings{"PluginElementGiveBackEvent Plugin_NeutronDiffuser 5,0 1"},
       row3},
      {"emitter skips empty piles of its line",
       "Plugin_NeutronEmitter",
       {2, 0},
       "0,0,0,0,0/0,2,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0",
       moves({2, 0}, {2, 4}, 1) + Strings{"PluginElementGiveBackEvent Plugin_NeutronEmitter 2,0 2 2,4=1"},
       "0,0,0,0,0/0,3,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"extender doubles its row and reports the gains",
       "Plugin_NeutronExtender",
       {0, 3},
       "0,0,0,0,0/0,0,0,0,0/1,0,3,2,5/0,0,0,0,0/0,0,0,0,0",
       Strings{"PluginElementGiveBackEvent Plugin_NeutronExtender 0,3 3 1,3=1 2,3=0 3,3=3 4,3=2 5,3=5"},
       "0,0,0,0,0/0,0,0,0,0/2,0,6,4,10/0,0,0,0,0/0,0,0,0,0"},
      {"extender gains nothing where there is no pile",
       "Plugin_NeutronExtender",
       {3, 0},
       "0,0,0,0,0/0,0,-,0,0/0,0,1,0,0/0,0,0,0,0/0,0,0,0,0",
       Strings{"PluginElementGiveBackEvent Plugin_NeutronExtender 3,0 3 3,1=0 3,2=0 3,3=1 3,4=0 3,5=0"},
       "0,0,0,0,0/0,0,-,0,0/0,0,2,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"extender holds doubled piles to 2^31-1 and reports the real gain",
       "Plugin_NeutronExtender",
       {0, 3},
       "0,0,0,0,0/0,0,0,0,0/2147483647,1073741824,1073741823,0,0/0,0,0,0,0/0,0,0,0,0",
       Strings{"PluginElementGiveBackEvent Plugin_NeutronExtender 0,3 3 1,3=0 2,3=1073741823 3,3=1073741823 4,3=0 "
               "5,3=0"},
       "0,0,0,0,0/0,0,0,0,0/2147483647,2147483647,2147483646,0,0/0,0,0,0,0/0,0,0,0,0"},
      {"pulse emitter gives one to every cell of its column",
       "Plugin_PulseEmitter",
       {3, 0},
       empty,
       moves({3, 0}, {3, 1}, 1) + moves({3, 0}, {3, 2}, 1) + moves({3, 0}, {3, 3}, 1) + moves({3, 0}, {3, 4}, 1) +
           moves({3, 0}, {3, 5}, 1) +
           Strings{"PluginElementGiveBackEvent Plugin_PulseEmitter 3,0 2 3,1=1 3,2=1 3,3=1 3,4=1 3,5=1"},
       "0,0,1,0,0/0,0,1,0,0/0,0,1,0,0/0,0,1,0,0/0,0,1,0,0"},
  };
  // A new board for each case keeps piles, fire count and placed plugins from carrying over into
  // the next one.
  for (const FiringCase& c : cases) {
    SCOPED_TRACE(c.label);
    ReactorBoard board;
    board.lay(c.before);
    board.place(c.slot, c.plugin);
    // No layer start runs here, so the count of empty piles that Plugin_3 reads has to be put into
    // the context by hand. It must follow the laying of the piles, or it would describe the board
    // before them.
    board.map().Context().SetElementZeroCount(MapHelper::CountOfValueZeroElement(board.map()));
    // Placing sends its own slot, container and link cost messages, which would otherwise stand in
    // front of the expected ones.
    board.clearMessages();
    // The plugin is fired directly, without a reaction around it, so the piles it fills do not
    // split afterwards. That is why the diffuser's piles can be seen standing at 4.
    board.map().GetGrid(c.slot)->PluginElement()->ActivePlugin(board.map().Context());
    EXPECT_EQ(board.messages(), c.messages);
    EXPECT_EQ(board.piles(), c.after);
  }
}

// Firing records the plugin's own slot, (3,0), in the list for the next layer, not the cells of
// the column it fed.
TEST(PluginKinds, MarkingPluginsLengthenTheNextLayersChangedList) {
  ReactorBoard board;
  board.place({3, 0}, "Plugin_PulseEmitter");
  board.map().GetGrid({3, 0})->PluginElement()->ActivePlugin(board.map().Context());
  EXPECT_TRUE(board.map().NextPluginValueChangeLayer().Contains({3, 0}));
}

}  // namespace
}  // namespace ember::test
