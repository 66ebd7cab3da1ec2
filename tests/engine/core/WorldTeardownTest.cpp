// World teardown: destroying the world runs onDisable and onDestroy of every live component, so
// subscriptions made in creation hooks (bus, engine log) are undone before the objects go.

#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Recorder final : eng::Component {
  static constexpr std::string_view kTypeName = "Recorder";
  std::vector<std::string>* calls = nullptr;
  std::string name;

 protected:
  void onDisable() override { calls->push_back(name + ".onDisable"); }
  void onDestroy() override { calls->push_back(name + ".onDestroy"); }
};

TEST(World, TeardownRunsTheDestroyHooksOfEveryComponent) {
  std::vector<std::string> calls;
  {
    eng::test::Game game;
    for (const char* n : {"A", "B"}) {
      auto* r = eng::createObject(n)->addComponent<Recorder>();
      r->calls = &calls;
      r->name = n;
    }
    game.runFrame();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"A.onDisable", "A.onDestroy", "B.onDisable", "B.onDestroy"}));
}

}  // namespace
