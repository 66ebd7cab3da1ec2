// Objects: transforms, hierarchy, activation, deferred destruction and Ref<T>.

#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace {

// Counts the hooks it receives. The counters are public so that a test can read them from outside
// while the component is alive.
struct Counter final : eng::Component {
  static constexpr std::string_view kTypeName = "Counter";
  int updates = 0, enables = 0, disables = 0, destroys = 0;

 protected:
  void onUpdate() override { ++updates; }
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
  void onDestroy() override { ++destroys; }
};

TEST(Object, SetParentKeepsWorldPositionUnlessAsked) {
  eng::test::Game game;
  auto* parent = eng::createObject("P");
  parent->setLocalPosition({10, 5});
  parent->setLocalScale({2, 2, 1});
  auto* child = eng::createObject("C");
  child->setPosition({14, 9});
  child->setParent(parent);
  EXPECT_EQ(child->position(), (eng::Vec3{14, 9}));
  // The world position is converted into the parent's space: (14 - 10) / 2 = 2 and (9 - 5) / 2 =
  // 2.
  EXPECT_EQ(child->localPosition(), (eng::Vec3{2, 2}));
  auto* other = eng::createObject("D");
  other->setLocalPosition({1, 1});
  other->setParent(parent, false);
  // With false the local (1, 1) is kept and the world position moves instead: 10 + 1 * 2 = 12 and
  // 5 + 1 * 2 = 7.
  EXPECT_EQ(other->position(), (eng::Vec3{12, 7}));
  // The child already sits below this parent, so the call would close a loop in the hierarchy; it
  // is refused with an exception.
  EXPECT_THROW(parent->setParent(child), eng::UsageError);
}

TEST(Object, SiblingOrderAndFind) {
  eng::test::Game game;
  auto* root = eng::createObject("root");
  auto* a = eng::createObject("a", root);
  auto* b = eng::createObject("b", root);
  b->setSiblingIndex(0);
  EXPECT_EQ(root->children(), (std::vector<eng::Object*>{b, a}));
  EXPECT_EQ(eng::find("a"), a);
  root->setActive(false);
  EXPECT_EQ(eng::find("a"), nullptr) << "find sees active objects only";
  EXPECT_FALSE(a->activeInHierarchy());
  // Switching off the root leaves the child's own flag alone, so the child comes back when the
  // root does.
  EXPECT_TRUE(a->activeSelf());
}

TEST(Object, DeactivationDisablesTheSubtreeAndStopsUpdates) {
  eng::test::Game game;
  Counter* c = nullptr;
  eng::Object* root = nullptr;
  game.build([&] {
    root = eng::createObject("root");
    c = eng::createObject("child", root)->addComponent<Counter>();
  });
  game.runFrames(2);
  root->setActive(false);
  game.runFrames(3);
  EXPECT_EQ(c->updates, 2);
  EXPECT_EQ(c->disables, 1);
  root->setActive(true);
  game.runFrame();
  // Once when built and once when reactivated. The three inactive frames added no updates, hence 2
  // + 1 = 3 below.
  EXPECT_EQ(c->enables, 2);
  EXPECT_EQ(c->updates, 3);
  EXPECT_EQ(eng::findComponent<Counter>(), c);
}

TEST(Object, DestroyIsDeferredIdempotentAndNullsRefs) {
  eng::test::Game game;
  Counter* c = nullptr;
  eng::Object* o = nullptr;
  game.build([&] {
    o = eng::createObject("doomed");
    c = o->addComponent<Counter>();
    eng::createObject("kid", o)->addComponent<Counter>();
  });
  game.runFrame();
  eng::Ref<Counter> ref = c;
  // Taken while the parent is alive, to show later that destroying a parent also clears references
  // to its children.
  eng::Ref<eng::Object> kid = o->child(0);
  eng::destroy(o);
  eng::destroy(o);  // idempotent
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  EXPECT_EQ(eng::find("doomed"), o) << "a target pending destruction can still be found";
  // The child carries a Counter too, so null here means the whole subtree is excluded, not just
  // the object passed to destroy.
  EXPECT_EQ(eng::findComponent<Counter>(), nullptr) << "but is no live component";
  game.runFrame();
  // Checked through the references: the raw pointers c and o must not be followed once this frame
  // has ended.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(kid);
  EXPECT_EQ(eng::find("doomed"), nullptr);
}

TEST(Object, PendingDestructionGetsNoFurtherHooks) {
  eng::test::Game game;
  Counter* c = nullptr;
  game.build([&] { c = eng::createObject("x")->addComponent<Counter>(); });
  game.runFrame();
  eng::destroy(&c->object());
  int updatesBefore = c->updates;
  // Copies the counts during late update, after the update phase and before the destruction at the
  // end of the frame, when the counter can no longer be read. The -1 start values tell a hook that
  // never ran from a count of zero.
  struct Watcher final : eng::Component {
    Counter* watched = nullptr;
    int seenUpdates = -1, seenDestroys = -1;

   protected:
    void onLateUpdate() override {
      seenUpdates = watched->updates;
      seenDestroys = watched->destroys;
    }
  };
  auto* w = eng::createObject("w")->addComponent<Watcher>();
  // Must be set before the frame runs, because onLateUpdate follows the pointer without a check.
  w->watched = c;
  game.runFrame();  // w starts; c is destroyed at the end of this frame
  EXPECT_EQ(w->seenUpdates, updatesBefore);
  EXPECT_EQ(w->seenDestroys, 0);
}

TEST(Object, KeptAcrossScenesSurvivesALoad) {
  eng::Scenes::add(910, [] { eng::createObject("scene object"); });
  eng::test::Game game;
  game.loadScene(910);
  auto* kept = eng::createObject("kept");
  eng::world().keepAcrossScenes(kept);
  eng::Ref<eng::Object> keptRef = kept;
  eng::Scenes::load(910);
  game.runFrame();
  EXPECT_TRUE(keptRef);
  // The kept object plus one freshly built "scene object". Three would mean the old scene's object
  // had survived the load.
  EXPECT_EQ(eng::world().objects().size(), 2u);
  // An unknown scene id is rejected by the call itself, not at the end of the frame when a load
  // takes effect.
  EXPECT_THROW(eng::Scenes::load(99999), eng::UsageError);
}

}  // namespace
