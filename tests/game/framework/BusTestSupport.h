// Test support for the bus and pool tests: small probe messages that no game code sends, and a
// fixture that gives each test a headless world and an empty bus.
#pragma once

#include "engine/test/TestGame.h"

#include "game/framework/EventBus.h"
#include "game/framework/IEventMessage.h"
#include "game/framework/ReferencePool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ember::test {

// A message with one field that OnSpawn resets and one it keeps.
class ProbeEvent final : public EventMessage<ProbeEvent> {
 public:
  static constexpr std::string_view kClassName = "ProbeEvent";
  int value = 0;   // reset
  int kept = 0;    // not reset
  int spawns = 0;  // OnSpawn calls on this object
  ProbeEvent* Set(int v) {
    value = v;
    return this;
  }
  void OnSpawn() override {
    value = 0;
    ++spawns;
  }
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("value", static_cast<std::int32_t>(value)); }
};

// A second class, for "another class is not heard" and "no list" cases.
class OtherProbeEvent final : public EventMessage<OtherProbeEvent> {
 public:
  static constexpr std::string_view kClassName = "OtherProbeEvent";
  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor&) const override {}
};

// A listener object that records its calls by name into a shared list.
struct Probe {
  std::string name;
  std::vector<std::string>* calls = nullptr;
  std::function<void(IEventMessage&)> onCall;  // runs after the call is recorded

  void On(IEventMessage& m) {
    calls->push_back(name);
    auto action = onCall;  // a copy: the action may replace onCall while it runs
    if (action) action(m);
  }
  void OnOther(IEventMessage&) { calls->push_back(name + ".other"); }
  void OnProbe(ProbeEvent& e) { calls->push_back(name + ":" + std::to_string(e.value)); }
};

inline int spawnCount(const std::type_info& type) {
  const ReferenceCollector* c = ReferencePool::Find(type);
  return c ? c->SpawnCount() : 0;
}
template <class T>
int spawnCount() {
  return spawnCount(typeid(T));
}

class BusTest : public ::testing::Test {
 protected:
  void SetUp() override { EventBus::ClearAll(); }
  void TearDown() override {
    EventBus::Destroy();
    EventBus::ClearAll();
  }
  eng::test::Game game;
};

}  // namespace ember::test
