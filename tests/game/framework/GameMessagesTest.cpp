// Every game message: its own id and name, and what OnSpawn resets when the pool hands the same
// object out again (several reset nothing, on purpose). Fields are dirtied through each class's
// own Set, so the test follows the catalogue rather than restating each class.

#include "tests/game/framework/BusTestSupport.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/event/GameMessages.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace ember::test {
namespace {

// Fields as "name=value", in Set order.
class FieldText final : public MessageFieldVisitor {
 public:
  // Values are kept as text so that one map can hold every field kind and two snapshots compare
  // with plain string equality.
  std::map<std::string, std::string> fields;
  std::vector<std::string> order;
  void Field(std::string_view n, std::int32_t v) override { put(n, std::to_string(v)); }
  void Field(std::string_view n, float v) override { put(n, std::to_string(v)); }
  void Field(std::string_view n, bool v) override { put(n, v ? "true" : "false"); }
  void Field(std::string_view n, std::string_view v) override { put(n, "\"" + std::string(v) + "\""); }
  void Field(std::string_view n, GridPos v) override { put(n, std::to_string(v.x) + "," + std::to_string(v.y)); }
  void EnumField(std::string_view n, std::string_view name, std::int32_t v) override {
    put(n, std::string(name) + "(" + std::to_string(v) + ")");
  }
  // Only the element count is shown, so a span reset to empty reads "[0]" and its elements are
  // never touched.
  void Field(std::string_view n, ObjectSpanField v) override { put(n, "[" + std::to_string(v.Size()) + "]"); }
  void Field(std::string_view n, ObjectField v) override { put(n, v.Address() ? "set" : "none"); }

 private:
  void put(std::string_view n, std::string v) {
    order.emplace_back(n);
    fields[std::string(n)] = std::move(v);
  }
};

template <class T>
FieldText describe(const T& m) {
  FieldText t;
  m.DescribeFields(t);
  return t;
}

// A value unlike each field's default, for every parameter kind a Set takes. Pointers are fake:
// nothing here dereferences them.
const FusionInfo kInfos[] = {{{1, 2}, 3}};
// A span does not own its elements, so the arrays behind dirty's spans live at namespace scope and
// outlast any message filled from them.
const AddGrid kGrids[] = {AddGrid({4, 5}, 6)};
template <class P>
P dirty() {
  // The closing static_assert depends on P, so it fires only when a Set takes a kind not listed
  // here. A new parameter type then stops the build instead of going untested.
  if constexpr (std::is_same_v<P, std::int32_t>)
    return 7;
  else if constexpr (std::is_same_v<P, float>)
    return 1.5f;
  else if constexpr (std::is_same_v<P, bool>)
    return true;
  else if constexpr (std::is_same_v<P, std::string_view>)
    return "dirty";
  else if constexpr (std::is_same_v<P, GridPos>)
    return GridPos{2, 3};
  else if constexpr (std::is_enum_v<P>)
    return static_cast<P>(1);
  else if constexpr (std::is_pointer_v<P>)
    return reinterpret_cast<P>(alignof(std::max_align_t) * 16);
  else if constexpr (std::is_same_v<P, std::span<const FusionInfo>>)
    return kInfos;
  else if constexpr (std::is_same_v<P, std::span<const AddGrid>>)
    return kGrids;
  else
    static_assert(sizeof(P) == 0, "a Set parameter kind this test does not know");
}

// Left undefined on purpose: only the member-function form below can be used, and it takes the
// parameter types out of Set's own signature.
template <class M>
struct SetOf;
template <class C, class R, class... P>
struct SetOf<R (C::*)(P...)> {
  // The pack gives one dirty value per parameter, in order: a Set(std::int32_t, bool) is called as
  // Set(7, true).
  static void fill(C& m) { m.Set(dirty<P>()...); }
};

template <class T>
void fillThroughSet(T& m) {
  // A class without Set keeps its default values, so for it the kept and the reset fields look
  // alike.
  if constexpr (requires { &T::Set; }) SetOf<decltype(&T::Set)>::fill(m);
}

// What OnSpawn resets, by class; every class not named resets nothing.
const std::map<std::string, std::set<std::string>> kResets = {
    {"ElementFusionResultEvent", {"Infos"}},
    {"ElementFissionEvent", {"from"}},
    {"ElementOverflow", {"from", "to"}},
    {"MapInitEvent", {"map"}},
    {"ExitMapEvent", {"map"}},
    {"Evt_PluginElementUnlock", {"pluginId"}},
    {"StartLinkCostValueChangeEvent", {"toValue"}},
    {"PluginElementGiveBackEvent", {"toGrids"}},
    {"PluginElementCollectEvent", {"from", "to"}},
    {"Evt_TechTreeInit", {"TechTree"}},
    {"Evt_TechTreeDestroy", {"TechTree"}},
    {"Evt_TechTreeNodeStateChange", {"Node"}},
};

// Compares three snapshots of one class: a fresh object, the pooled object after Set, and the same
// object after its next spawn. ElementOverflow's from, for example, goes from "2,3" back to its
// default text because kResets names it.
template <class T>
void checkOnSpawn() {
  SCOPED_TRACE(std::string(T::kClassName));
  const FieldText defaults = describe(T{});
  T* m = ReferencePool::Spawn<T>();
  fillThroughSet(*m);
  const FieldText used = describe(*m);
  ReferencePool::Release(m);
  T* again = ReferencePool::Spawn<T>();
  // The comparison means something only on the same object. A fatal failure here returns from this
  // class's check, and the other classes are still tried.
  ASSERT_EQ(again, m) << "the pool hands out the object returned last";
  const FieldText reused = describe(*again);
  ReferencePool::Release(again);

  const auto it = kResets.find(std::string(T::kClassName));
  const std::set<std::string> resets = it == kResets.end() ? std::set<std::string>{} : it->second;
  for (const std::string& f : used.order) {
    SCOPED_TRACE(f);
    if (resets.count(f))
      EXPECT_EQ(reused.fields.at(f), defaults.fields.at(f)) << "reset by OnSpawn";
    else
      EXPECT_EQ(reused.fields.at(f), used.fields.at(f)) << "kept from the last use";
  }
  // The loop above visits only fields the class describes, so a misspelt or renamed entry in
  // kResets would otherwise go unnoticed.
  for (const std::string& f : resets) EXPECT_TRUE(used.fields.count(f)) << "named reset field " << f << " exists";
}

TEST(GameMessages, OnSpawnResetsExactlyItsFields) {
  // The tuple's values serve only to name the types; the fold then runs the check for one class
  // after another.
  std::apply([](auto... m) { (checkOnSpawn<decltype(m)>(), ...); }, AllGameMessages{});
}

TEST(GameMessages, EachClassHasItsOwnIdAndName) {
  std::set<std::int32_t> ids;
  std::set<std::string_view> names;
  // Compares the id and name reached through the object with those known from the type. The sets
  // drop duplicates, so two classes sharing an id would leave 35.
  auto one = [&]<class T>(const T& m) {
    ids.insert(EventIdOf<T>());
    names.insert(m.ClassName());
    EXPECT_EQ(m.EventId(), EventIdOf<T>());
    EXPECT_EQ(m.ClassName(), T::kClassName);
  };
  std::apply([&](const auto&... m) { (one(m), ...); }, AllGameMessages{});
  // This number and the next must change together with AllGameMessages.
  EXPECT_EQ(ids.size(), 36u);
  EXPECT_EQ(names.size(), 36u);
}

TEST(GameMessages, FieldsAreDescribedInSetOrder) {
  PluginElementGiveBackEvent e;
  const AddGrid grids[] = {AddGrid({3, 3}, 2), AddGrid({3, 4}, 1)};
  e.Set("Plugin_2", {0, 3}, grids, 5, 100);
  const FieldText t = describe(e);
  EXPECT_EQ(t.order, (std::vector<std::string>{"pluginId", "from", "toGrids", "Value", "ActiveValue"}));
  EXPECT_EQ(t.fields.at("toGrids"), "[2]");

  Evt_EnergyContainerActiveCountChange c;
  c.Set(2, 3, EEnergyContainerState::Lock);
  EXPECT_EQ(describe(c).fields.at("State"), "Lock(1)");
}

TEST(GameMessages, ResetNothingMessageKeepsItsValuesUntilSet) {
  // Because this class resets nothing, a sender that spawns it and skips Set would pass on the
  // previous sender's numbers. ElementOverflow below is the opposite case, with both positions
  // back at 0,0.
  EnergyChangeEvent* e = ReferencePool::Spawn<EnergyChangeEvent>()->Set(-5, 20, 100);
  ReferencePool::Release(e);
  EnergyChangeEvent* again = ReferencePool::Spawn<EnergyChangeEvent>();
  EXPECT_EQ(again->changeValue, -5);
  EXPECT_EQ(again->finalValue, 20);
  EXPECT_EQ(again->maxValue, 100);
  ReferencePool::Release(again);

  ElementOverflow* o = ReferencePool::Spawn<ElementOverflow>()->Set({1, 6}, {1, 6});
  ReferencePool::Release(o);
  ElementOverflow* o2 = ReferencePool::Spawn<ElementOverflow>();
  EXPECT_EQ(o2->from, (GridPos{0, 0}));
  EXPECT_EQ(o2->to, (GridPos{0, 0}));
  ReferencePool::Release(o2);
}

TEST(GameMessages, EnterPageNamesTheLastDifferentPageLeft) {
  Evt_EnterPage fresh;  // as the pool makes the first one of the process
  fresh.Set("LAB");
  EXPECT_EQ(fresh.LeavingPageName, "");

  std::vector<std::pair<std::string, std::string>> heard;  // page, leaving
  struct Page {
    std::vector<std::pair<std::string, std::string>>* heard;
    void On(Evt_EnterPage& e) { heard->emplace_back(e.PageName, e.LeavingPageName); }
  } page{&heard};
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&Page::On>(&page));
  // The listener's list lets each message return to the pool, so the next Set works on an object
  // that still holds the previous page. On the repeated ENGINEROOM the leaving name stays
  // NAVIGATION instead of becoming ENGINEROOM.
  for (const char* p : {"NAVIGATION", "ENGINEROOM", "ENGINEROOM"})
    EventBus::SendMessage(ReferencePool::Spawn<Evt_EnterPage>()->Set(p));
  // The page is a local object and this test has no fixture to clear the bus, so the listener must
  // come off before the function ends.
  EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&Page::On>(&page));
  // The first entry is not compared below: its leaving name comes from whatever the pooled object
  // last carried, which an earlier test may have set.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[1], (std::pair<std::string, std::string>{"ENGINEROOM", "NAVIGATION"}));
  EXPECT_EQ(heard[2], (std::pair<std::string, std::string>{"ENGINEROOM", "NAVIGATION"})) << "same page twice";
}

TEST(GameMessages, PluginRemovalCarriesFalseAndTheIdOrNone) {
  PluginEvent e;
  e.Set({0, 3}, "Plugin_2", false);
  EXPECT_FALSE(e.Is_Plugin);
  EXPECT_EQ(e.PluginID, "Plugin_2");
  // The same object is used again, so the empty id must overwrite "Plugin_2" and not be skipped as
  // a missing value.
  e.Set({6, 3}, {}, false);  // the slot held no plugin
  EXPECT_EQ(e.PluginID, "");
}

TEST(GameMessages, MapInitFinishSetChangesNothingAndReturnsItself) {
  MapInitFinishEvent e;
  EXPECT_EQ(e.Set(), &e);
}

}  // namespace
}  // namespace ember::test
