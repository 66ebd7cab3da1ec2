// The bus's order rules as a table of register/remove/send cases, then drops, pooling, nesting,
// the pump of posted messages, the driver object and the send observer.

#include "tests/game/framework/BusTestSupport.h"

#include "game/framework/EventBus.h"
#include "game/framework/EventBusDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace ember::test {
namespace {

using Calls = std::vector<std::string>;

// Probes A..E; "X.other" names X's second method, a listener of its own.
class Probes {
 public:
  // The probes write into the caller's list through a pointer, so that list must be declared
  // before this object and outlive it.
  explicit Probes(Calls& calls) {
    for (const char* n : {"A", "B", "C", "D", "E"}) m_probes[n] = Probe{n, &calls, {}};
  }
  // A name outside A to E throws std::out_of_range here instead of quietly adding a probe without
  // a name or a call list.
  Probe& operator[](const std::string& n) { return m_probes.at(n); }

  // "add B", "remove B", "add B.other": run against the bus for ProbeEvent.
  void run(const std::string& op) {
    std::istringstream in(op);
    std::string verb, who;
    in >> verb >> who;
    // The length is tested first because substr(1) throws on an empty string. "A.other" gives
    // ".other" and true; plain "A" stops at the length test and gives false.
    const bool other = who.size() > 2 && who.substr(1) == ".other";
    // The first letter alone picks the probe, so "A" and "A.other" give the same object and differ
    // only in the method bound below.
    Probe& p = (*this)[who.substr(0, 1)];
    // A fresh Listener each time: identity is (object, method), not the Listener value.
    const Listener l = other ? Listener::Of<&Probe::OnOther>(&p) : Listener::Of<&Probe::On>(&p);
    // Any verb but these two ends in FAIL(), which records the failure and returns from run alone;
    // the case that called it carries on.
    if (verb == "add")
      EventBus::AddListener<ProbeEvent>(l);
    else if (verb == "remove")
      EventBus::RemoveListener<ProbeEvent>(l);
    else
      FAIL() << "unknown op " << op;
  }

 private:
  // Listeners hold raw Probe pointers. A std::map does not move its elements, and nothing is
  // inserted after the constructor, so those pointers hold for the life of this object.
  std::map<std::string, Probe> m_probes;
};

// One row of the table. The bus and the probes keep their state from one send of a row to the
// next, so a second send shows what the changes made during the first left behind.
struct OrderCase {
  const char* title;
  std::vector<std::string> setup;
  std::map<std::string, std::vector<std::string>> duringFirstCall;  // probe -> ops it runs when first called
  // The length of this list is also the number of messages sent: {{}} is one send that no probe
  // hears, while an empty list would send nothing and check nothing.
  std::vector<Calls> sends;                                         // expected calls of each send, in order
};

TEST_F(BusTest, OrderRules) {
  // A two-send row read through: in "removed and added again", setup makes the walk C, B, A. C
  // takes B out and puts it back as the newest, ahead of C itself, so the first send goes on to A
  // and logs C, A. The second send starts at the new front and logs B, C, A.
  const std::vector<OrderCase> cases = {
      {"listeners are called newest first", {"add A", "add B", "add C"}, {}, {{"C", "B", "A"}}},
      {"registering twice leaves one entry", {"add A", "add A"}, {}, {{"A"}}},
      {"one remove after a double add leaves none", {"add A", "add A", "remove A"}, {}, {{}}},
      {"a fresh listener of the same object and method removes the first", {"add A", "add B", "remove A"}, {}, {{"B"}}},
      {"another method of the same object is another listener", {"add A", "add A.other"}, {}, {{"A.other", "A"}}},
      {"removing what was never added changes nothing", {"add A", "remove B", "remove A.other"}, {}, {{"A"}}},
      {"a listener added during a dispatch hears the next message, first",
       {"add A", "add B"},
       {{"B", {"add C"}}},
       {{"B", "A"}, {"C", "B", "A"}}},
      {"a newer listener removing an older one before its turn skips it",
       {"add A", "add B", "add C"},
       {{"C", {"remove B"}}},
       {{"C", "A"}, {"C", "A"}}},
      {"removing the oldest from the middle of the walk",
       {"add A", "add B", "add C"},
       {{"B", {"remove A"}}},
       {{"C", "B"}, {"C", "B"}}},
      {"a listener removing itself ends the walk",
       {"add A", "add B", "add C"},
       {{"C", {"remove C"}}},
       {{"C"}, {"B", "A"}}},
      {"removed and added again during its turn: the walk goes on from its old neighbour",
       {"add A", "add B", "add C"},
       {{"C", {"remove B", "add B"}}},
       {{"C", "A"}, {"B", "C", "A"}}},
      {"a newest listener removing itself and adding another still ends the walk",
       {"add A", "add B"},
       {{"B", {"remove B", "add D"}}},
       {{"B"}, {"D", "A"}}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.title);
    // The rows share one bus, and its lists still point at the previous row's probes, which died
    // with that turn of the loop. Without this call the next send would reach them.
    EventBus::ClearAll();
    Calls calls;
    Probes probes(calls);
    for (const auto& entry : c.duringFirstCall) {
      const auto& ops = entry.second;  // a plain name: clang 14 cannot capture a structured binding
      probes[entry.first].onCall = [&probes, &probe = probes[entry.first], ops](IEventMessage&) {
        probe.onCall = nullptr;  // only on the first call
        for (const auto& op : ops) probes.run(op);
      };
    }
    for (const auto& op : c.setup) probes.run(op);
    for (std::size_t i = 0; i < c.sends.size(); ++i) {
      SCOPED_TRACE("send " + std::to_string(i + 1));
      // Only the log is emptied, so each expectation covers a single message while registrations
      // carry over to the next send.
      calls.clear();
      // No Release follows: the bus disposes of what it is sent, so each turn spawns its own
      // message.
      EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
      EXPECT_EQ(calls, c.sends[i]);
    }
  }
}

TEST_F(BusTest, MessageGoesBackToThePoolAfterTheWalk) {
  Calls calls;
  Probe a{"A", &calls, {}};
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  // Taken before Spawn, so an equal count after the send means the message spawned in between came
  // back.
  const int before = spawnCount<ProbeEvent>();
  ProbeEvent* sent = ReferencePool::Spawn<ProbeEvent>()->Set(5);
  // The object is dirtied before it is pooled. On the next spawn value reads 0 while kept still
  // reads 9, so a field that OnSpawn leaves alone carries over from the last use.
  sent->kept = 9;
  EventBus::SendMessage(sent);
  EXPECT_EQ(spawnCount<ProbeEvent>(), before);
  // The same object comes out next, with what OnSpawn leaves.
  ProbeEvent* again = ReferencePool::Spawn<ProbeEvent>();
  EXPECT_EQ(again, sent);
  EXPECT_EQ(again->value, 0);
  EXPECT_EQ(again->kept, 9);
  // This message never passes through the bus, so it has to be given back by hand.
  ReferencePool::Release(again);
}

TEST_F(BusTest, MessageOfAClassWithoutAListIsDroppedNotPooled) {
  // Only differences from this number are checked, since the first send below raises the count by
  // one and nothing in the test lowers it again.
  const int before = spawnCount<OtherProbeEvent>();
  EventBus::SendMessage(ReferencePool::Spawn<OtherProbeEvent>());
  EXPECT_EQ(spawnCount<OtherProbeEvent>(), before + 1) << "never had a list: the message is not returned";

  Probe a{"A", nullptr, {}};
  EventBus::AddListener<OtherProbeEvent>(Listener::Of<&Probe::OnOther>(&a));
  // Adding and then removing leaves a list with no listeners, which the bus treats differently
  // from no list at all: this second message is pooled, so the count stays at before + 1 instead
  // of reaching before + 2.
  EventBus::RemoveListener<OtherProbeEvent>(Listener::Of<&Probe::OnOther>(&a));
  ASSERT_TRUE(EventBus::HasList(EventIdOf<OtherProbeEvent>())) << "an emptied list stays";
  EventBus::SendMessage(ReferencePool::Spawn<OtherProbeEvent>());
  EXPECT_EQ(spawnCount<OtherProbeEvent>(), before + 1) << "emptied list: the message is pooled";
}

TEST_F(BusTest, ListenerHearsOnlyItsOwnClass) {
  Calls calls;
  Probe a{"A", &calls, {}};
  // A typed listener filed under another class's id ignores what it cannot take.
  EventBus::AddListener(EventIdOf<OtherProbeEvent>(), Listener::Of<&Probe::OnProbe>(&a));
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::OnProbe>(&a));
  EventBus::SendMessage(ReferencePool::Spawn<OtherProbeEvent>());
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>()->Set(3));
  EXPECT_EQ(calls, (Calls{"A:3"}));
}

TEST_F(BusTest, NestedSendOfTheSameClassUsesAnotherObjectAndBothReturn) {
  Calls calls;
  std::vector<IEventMessage*> seen;
  Probe a{"A", &calls, {}};
  Probe b{"B", &calls, {}};
  b.onCall = [&](IEventMessage& m) {
    seen.push_back(&m);
    // Only the outer call finds one entry in seen. The nested call has pushed a second, so it
    // sends nothing; without this test each call of B would send again without end.
    if (seen.size() == 1) EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  };
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&b));
  const int before = spawnCount<ProbeEvent>();
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  // B is the newest, so the log reads outer B, nested B, nested A, outer A. It also relies on the
  // probe logging its name before it runs onCall.
  EXPECT_EQ(calls, (Calls{"B", "B", "A", "A"})) << "the nested dispatch runs to its end first";
  ASSERT_EQ(seen.size(), 2u);
  // The outer message is still in use while B runs, so the nested Spawn must not hand out the same
  // object.
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(spawnCount<ProbeEvent>(), before);
}

TEST_F(BusTest, ListenerThatThrowsStillReturnsTheMessage) {
  Probe a{"A", nullptr, {}};
  std::vector<std::string> calls;
  a.calls = &calls;
  a.onCall = [](IEventMessage&) { throw std::runtime_error("listener failed"); };
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  const int before = spawnCount<ProbeEvent>();
  // The exception passes through SendMessage to the caller, yet the count below is unchanged, so
  // the message must be returned during unwinding and not only after a completed walk.
  EXPECT_THROW(EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>()), std::runtime_error);
  EXPECT_EQ(spawnCount<ProbeEvent>(), before);
}

TEST_F(BusTest, ClearAllDuringADispatchEndsTheWalkSafely) {
  Calls calls;
  Probe a{"A", &calls, {}};
  Probe b{"B", &calls, {}};
  // B is called first and A is still due when the list disappears under the walk. A missing from
  // the log shows that the walk stopped there.
  b.onCall = [](IEventMessage&) { EventBus::ClearAll(); };
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&b));
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  EXPECT_EQ(calls, (Calls{"B"}));
  EXPECT_FALSE(EventBus::HasList(EventIdOf<ProbeEvent>()));
}

// --- lifecycle and the driver object

TEST_F(BusTest, InitializeTwiceMakesOneObjectAndOneLogLine) {
  EventBus::Initialize();
  EventBus::Initialize();
  int objects = 0;
  // The comparison adds 1 for each object of that name, so a second driver object would make the
  // sum 2.
  for (const auto& o : game.world().objects()) objects += o->name() == "[EventBus]";
  EXPECT_EQ(objects, 1);
  ASSERT_NE(EventBus::Driver(), nullptr);
  EXPECT_NE(EventBus::Driver()->getComponent<EventBusDriver>(), nullptr);
  int lines = 0;
  for (const auto& e : game.log()) lines += e.kind == eng::LogKind::Log && e.text == "EventBus initalize !";
  EXPECT_EQ(lines, 1);
}

TEST_F(BusTest, DestroyWhenNotInitialisedWritesNothing) {
  EventBus::Destroy();
  EXPECT_TRUE(game.log().empty());
  EventBus::Initialize();
  EventBus::Destroy();
  EXPECT_TRUE(game.logContains("EventBus destroy all !"));
  game.runFrame();
  EXPECT_EQ(game.world().find("[EventBus]"), nullptr) << "the driver object goes at the end of the frame";
}

TEST_F(BusTest, AfterDestroyAndInitializeAnOldListenerHearsNothingUntilItRegistersAgain) {
  Calls calls;
  Probe a{"A", &calls, {}};
  EventBus::Initialize();
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EventBus::Destroy();
  EventBus::Initialize();
  // Destroy took the registration with it and the second Initialize does not bring it back, so
  // this message meets no listener.
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  EXPECT_TRUE(calls.empty());
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  EXPECT_EQ(calls, (Calls{"A"}));
}

// --- the pump

TEST_F(BusTest, PostedMessagesWaitForALaterFrameAndComeLastPostedFirst) {
  Calls calls;
  Probe a{"A", &calls, {}};
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::OnProbe>(&a));
  EventBus::Initialize();  // its driver pumps every frame
  game.runFrame();
  EventBus::PostMessage(ReferencePool::Spawn<ProbeEvent>()->Set(1));
  EventBus::PostMessage(ReferencePool::Spawn<ProbeEvent>()->Set(2));
  // Two pumps in the posting frame deliver nothing: the frame of the post decides, not how often
  // Update runs.
  EventBus::Update();
  EventBus::Update();
  EXPECT_TRUE(calls.empty()) << "never in the frame it was posted";
  EXPECT_EQ(EventBus::PostedCount(), 2);
  game.runFrame();
  EXPECT_EQ(calls, (Calls{"A:2", "A:1"}));
  EXPECT_EQ(EventBus::PostedCount(), 0);
  EventBus::Update();  // a second pump in the same frame finds nothing
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(BusTest, MessagePostedDuringThePumpWaitsForTheNextFrame) {
  Calls calls;
  Probe a{"A", &calls, {}};
  int posts = 0;
  a.onCall = [&](IEventMessage&) {
    // Only the first delivery posts again; otherwise each one would leave another message behind
    // and the count would grow with every frame.
    if (posts++ == 0) EventBus::PostMessage(ReferencePool::Spawn<ProbeEvent>());
  };
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EventBus::PostMessage(ReferencePool::Spawn<ProbeEvent>());
  // Initialize is not called in this test, so there is no driver: runFrame moves the frame on and
  // the explicit Update delivers.
  game.runFrame();
  EventBus::Update();
  EXPECT_EQ(calls.size(), 1u);
  game.runFrame();
  EventBus::Update();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(BusTest, ClearAllDropsPostedMessages) {
  Calls calls;
  Probe a{"A", &calls, {}};
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EventBus::PostMessage(ReferencePool::Spawn<ProbeEvent>());
  EventBus::ClearAll();
  // The listener goes back on after ClearAll; without it the log would stay empty even if the
  // posted message had survived.
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  game.runFrame();
  EventBus::Update();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(EventBus::PostedCount(), 0);
}

// --- the send observer

TEST_F(BusTest, SendObserverSeesEveryMessageBeforeItsListenersAndChangesNothing) {
  Calls calls;
  Probe a{"A", &calls, {}};
  Probe b{"B", &calls, {}};
  // OtherProbeEvent has no list here, so these nested messages show that the observer also sees a
  // message that is about to be dropped.
  b.onCall = [](IEventMessage&) { EventBus::SendMessage(ReferencePool::Spawn<OtherProbeEvent>()); };
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&a));
  EventBus::AddListener<ProbeEvent>(Listener::Of<&Probe::On>(&b));
  const int id = EventBus::AddSendObserver(
      [&](const IEventMessage& m) { calls.push_back("observe " + std::string(m.ClassName())); });
  const int probesOut = spawnCount<ProbeEvent>();
  const int othersOut = spawnCount<OtherProbeEvent>();
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  EventBus::RemoveSendObserver(id);
  EventBus::SendMessage(ReferencePool::Spawn<ProbeEvent>());
  // The nested send runs inside B's call, so its observation falls between B and A. After the
  // observer is removed, the second send leaves just B, A.
  EXPECT_EQ(calls, (Calls{"observe ProbeEvent", "B", "observe OtherProbeEvent", "A",  // observed
                          "B", "A"}));
  EXPECT_EQ(spawnCount<ProbeEvent>(), probesOut);
  // B sends one OtherProbeEvent for each of the two ProbeEvents, and neither comes back.
  EXPECT_EQ(spawnCount<OtherProbeEvent>(), othersOut + 2) << "the dropped ones stay dropped";
}

}  // namespace
}  // namespace ember::test
