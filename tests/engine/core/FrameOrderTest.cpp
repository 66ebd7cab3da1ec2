// The frame order and the creation-hook rule, pinned with probe components that append to one list.
// Read this first: it shows how a scene is built, how frames run and when each hook fires.

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Records every hook it receives as "<name>.<hook>".
class Probe final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "Probe";
  // The list is borrowed, not owned. The tests declare it before the game, so it is destroyed
  // after the game and stays valid for every hook that writes to it.
  Probe(Calls* calls, std::string name) : m_calls(calls), m_name(std::move(name)) {}
  std::function<void()> onUpdateAction;  // runs inside onUpdate, once

 protected:
  void onCreate() override { rec("onCreate"); }
  void onEnable() override { rec("onEnable"); }
  void onStart() override { rec("onStart"); }
  void onFixedUpdate() override { rec("onFixedUpdate"); }
  void onUpdate() override {
    rec("onUpdate");
    // The member is emptied before the action runs, so the action runs once even if it throws, and
    // it may install a new one for the next update without that being wiped afterwards.
    if (onUpdateAction) std::exchange(onUpdateAction, nullptr)();
  }
  void onLateUpdate() override { rec("onLateUpdate"); }
  void onDisable() override { rec("onDisable"); }
  void onDestroy() override { rec("onDestroy"); }

 private:
  void rec(const char* hook) { m_calls->push_back(m_name + "." + hook); }
  Calls* m_calls;
  std::string m_name;
};

constexpr int kSceneA = 900;
constexpr int kSceneB = 901;

TEST(FrameOrder, BuilderRuntimeAndReloadHooksInOrder) {
  Calls calls;
  eng::Scenes::add(kSceneA, [&] {
    auto* a = eng::createObject("A");
    a->addComponent<Probe>(&calls, "A");
    calls.push_back("builder adds B");  // hooks wait for the builder to return
    auto* b = eng::createObject("B");
    b->addComponent<Probe>(&calls, "B");
  });
  eng::Scenes::add(kSceneB, [&] { eng::createObject("C")->addComponent<Probe>(&calls, "C"); });

  // 20 ms frames: exactly one fixed step each.
  eng::test::Game game({.step = 0.02});
  // No frame has run when this returns: the builder and the onCreate and onEnable hooks are done,
  // while onStart waits for the first frame. Each object gets both of its hooks before the next
  // object gets any.
  game.loadScene(kSceneA);
  EXPECT_EQ(calls, (Calls{"builder adds B", "A.onCreate", "A.onEnable", "B.onCreate", "B.onEnable"}));

  struct Step {
    const char* what;
    std::function<void()> act;
    Calls expected;
  };
  Probe* runtime = nullptr;  // made at run time by A
  // The steps share one game and run in sequence, each relying on the state the last one left: R,
  // made in the first, is started in the second and destroyed in the third.
  const std::vector<Step> steps = {
      {"first frame",
       [&] {
         eng::find("A")->getComponent<Probe>()->onUpdateAction = [&] {
           calls.push_back("A creates R");
           // Outside a builder the hooks do not wait: onCreate and onEnable run before
           // addComponent returns. R then gets no update or late update in this frame; its onStart
           // comes at the head of the next one, before the fixed step.
           runtime = eng::createObject("R")->addComponent<Probe>(&calls, "R");  // hooks inside the call
           calls.push_back("R created");
         };
         game.runFrame();
       },
       {"A.onStart", "B.onStart", "A.onFixedUpdate", "B.onFixedUpdate", "A.onUpdate", "A creates R", "R.onCreate",
        "R.onEnable", "R created", "B.onUpdate", "A.onLateUpdate", "B.onLateUpdate"}},
      {"second frame: R starts now",
       [&] { game.runFrame(); },
       {"R.onStart", "A.onFixedUpdate", "B.onFixedUpdate", "R.onFixedUpdate", "A.onUpdate", "B.onUpdate", "R.onUpdate",
        "A.onLateUpdate", "B.onLateUpdate", "R.onLateUpdate"}},
      {"reload: old scene destroyed children-first before the new one is built",
       [&] {
         // Only requests the change. The old scene still gets a whole frame, late updates
         // included, before it is torn down and C is built, so C starts one frame later.
         eng::Scenes::load(kSceneB);
         // B can still be found here because the load has not taken effect yet.
         eng::find("B")->getComponent<Probe>()->onUpdateAction = [] {};
         game.runFrame();
       },
       {"A.onFixedUpdate", "B.onFixedUpdate", "R.onFixedUpdate", "A.onUpdate", "B.onUpdate", "R.onUpdate",
        "A.onLateUpdate", "B.onLateUpdate", "R.onLateUpdate", "A.onDisable", "A.onDestroy", "B.onDisable",
        "B.onDestroy", "R.onDisable", "R.onDestroy", "C.onCreate", "C.onEnable"}},
      {"after reload", [&] { game.runFrame(); }, {"C.onStart", "C.onFixedUpdate", "C.onUpdate", "C.onLateUpdate"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Cleared before acting, so each expected list holds only the hooks of its own step.
    calls.clear();
    step.act();
    EXPECT_EQ(calls, step.expected);
  }
}

// Throws on every update, to show that one failing component stops neither its neighbours nor
// later frames.
struct Thrower final : eng::Component {
  static constexpr std::string_view kTypeName = "Thrower";

 protected:
  void onUpdate() override { throw std::runtime_error("boom"); }
};

TEST(FrameOrder, ThrowingHookIsLoggedAndSiblingsStillRun) {
  Calls calls;
  eng::test::Game game;
  game.build([&] {
    auto* o = eng::createObject("O");
    // Added before the probe, so the exception comes first in the update order and the probe's
    // update is the one at risk.
    o->addComponent<Thrower>();
    o->addComponent<Probe>(&calls, "P");
  });
  game.runFrames(2);
  // Two frames, two updates: the probe misses neither, though the thrower fails in both.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "P.onUpdate"), 2);
  EXPECT_TRUE(game.logContains("boom (in Thrower.onUpdate on \"O\" (Update))")) << game.logText();
}

TEST(FrameOrder, TemplateInstantiatedTwiceGivesTwoObjectsWithHooksAfterTheWholeTree) {
  Calls calls;
  // The builder hangs its tree under the given parent and returns the root. Hooks are held until
  // it returns, so "tree built" is recorded ahead of root.onCreate although both probes were added
  // earlier.
  eng::Resources::registerTemplate("Test/Pair", [&](eng::Object* parent) {
    auto* root = eng::createObject("Pair", parent);
    root->addComponent<Probe>(&calls, "root");
    eng::createObject("Child", root)->addComponent<Probe>(&calls, "child");
    calls.push_back("tree built");
    return root;
  });
  eng::test::Game game;
  auto* first = eng::Resources::instantiate("Test/Pair");
  auto* second = eng::Resources::instantiate("Test/Pair");
  // Fatal, since the lines below would use a null object if the template were not found.
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->children().size(), 1u);
  // Each instantiation finishes its own hooks, root before child, before the next begins. There is
  // no onStart because no frame is run.
  EXPECT_EQ(calls, (Calls{"tree built", "root.onCreate", "root.onEnable", "child.onCreate", "child.onEnable",
                          "tree built", "root.onCreate", "root.onEnable", "child.onCreate", "child.onEnable"}));
  // An unregistered name gives null rather than an exception, so callers have to check the result.
  EXPECT_EQ(eng::Resources::instantiate("Test/Missing"), nullptr);
}

}  // namespace
