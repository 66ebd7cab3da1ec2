// EventGroup: a listener recorded twice is warned about and registered once; RemoveAllListener
// takes exactly the group's listeners off the bus. The bus's class-as-value overloads with it.

#include "tests/game/framework/BusTestSupport.h"

#include "game/framework/ClassValue.h"
#include "game/framework/EventGroup.h"

#include <gtest/gtest.h>

namespace ember::test {
namespace {

using Calls = std::vector<std::string>;

std::vector<eng::LogEntry> warnings(const eng::test::Game& game) {
  std::vector<eng::LogEntry> found;
  for (const auto& entry : game.log())
    if (entry.kind == eng::LogKind::Warning) found.push_back(entry);
  return found;
}

TEST_F(BusTest, GroupWarnsOfAListenerItHoldsAndRegistersItOnce) {
  Calls calls;
  Probe a{"A", &calls, {}};
  EventGroup group;
  group.AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EXPECT_TRUE(warnings(game).empty());
  group.AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));  // made anew: the same listener

  const auto warned = warnings(game);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0].text, "Event listener is exist : ember::test::ProbeEvent");
  EXPECT_EQ(EventBus::ListenerCount(EventIdOf<ProbeEvent>()), 1);

  group.AddListener<OtherProbeEvent>(Listener::Of<&Probe::On>(&a));  // another class: no warning
  EXPECT_EQ(warnings(game).size(), 1u);
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  EXPECT_EQ(calls, (Calls{"A"}));
}

TEST_F(BusTest, RemoveAllListenerTakesOffOnlyTheGroupsListeners) {
  Calls calls;
  Probe a{"A", &calls, {}};
  Probe b{"B", &calls, {}};
  Probe outside{"X", &calls, {}};
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&outside));
  EventGroup group;
  group.AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  group.AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&b));
  group.AddListener<OtherProbeEvent>(Listener::Of<&Probe::OnOther>(&a));

  group.RemoveAllListener();
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  EventBus::SendMessage(ReferencePool::Spawn<OtherProbeEvent>());
  EXPECT_EQ(calls, (Calls{"X"}));
  EXPECT_EQ(EventBus::ListenerCount(EventIdOf<OtherProbeEvent>()), 0);

  // The record is empty: the same listener is taken again without a warning.
  group.AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EXPECT_TRUE(warnings(game).empty());
  EXPECT_EQ(EventBus::ListenerCount(EventIdOf<ProbeEvent>()), 2);
}

TEST_F(BusTest, ClassGivenAsAValueFilesUnderItsMessageIdAndOtherClassesUnderNone) {
  Calls calls;
  Probe a{"A", &calls, {}};
  const Listener listener = Listener::Of<&Probe::On>(&a);
  EventBus::AddListener(ClassValue::Of<ProbeEvent>(), listener);
  EventBus::AddListener<ProbeEvent>(listener);  // the same entry
  EXPECT_EQ(EventBus::ListenerCount(EventIdOf<ProbeEvent>()), 1);
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  EXPECT_EQ(calls, (Calls{"A"}));

  EventBus::RemoveListener(ClassValue::Of<ProbeEvent>(), listener);
  EXPECT_EQ(EventBus::ListenerCount(EventIdOf<ProbeEvent>()), 0);

  EXPECT_EQ(ClassValue::Of<Probe>().EventId(), ClassValue::kNoEventId);
  EventBus::AddListener(ClassValue::Of<Probe>(), listener);  // not a message: no list anywhere
  EventBus::RemoveListener(ClassValue::Of<Probe>(), listener);
  EXPECT_FALSE(EventBus::HasList(ClassValue::kNoEventId));
}

}  // namespace
}  // namespace ember::test
