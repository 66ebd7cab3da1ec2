// The three singleton bases and the resource loaders: made once, a second scene singleton
// removes its own object, the on-demand one survives a scene load and is made again once gone.

#include "engine/core/Resources.h"
#include "engine/test/TestGame.h"

#include "game/framework/ResMgr.h"
#include "game/framework/SceneSingleton.h"
#include "game/framework/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ember::test {
namespace {

// Checks three ways of keeping one instance of a class, then how resources are loaded. Plain and
// Panels are made by their own Instance call, while Page has to be added to an object first and
// Instance only finds it. The tests that need objects build a Game first and run a frame after
// each destroy before they look for what is left. The loader tests compare direct loads with
// awaited ones, and use the game's log to tell which loader reports a missing resource.
class Plain final : public Singleton<Plain> {
  // The constructor is private, so the base needs friendship to make the object, and no other code
  // can make a second one.
  friend class Singleton<Plain>;
  Plain() = default;
};

class Page final : public SceneSingleton<Page> {
 public:
  static constexpr std::string_view kTypeName = "Page";
};

class Panels final : public AutoSceneSingleton<Panels> {
 public:
  // The object made on demand takes this text as its name, and the test below searches for it.
  static constexpr std::string_view kTypeName = "Panels";
  int registers = 0;

 protected:
  // Runs the base registration first, then counts, so a test can tell whether an instance was
  // registered more than once.
  void Register() override {
    AutoSceneSingleton<Panels>::Register();
    ++registers;
  }
};

TEST(Singleton, MadeOnFirstUseAndKept) {
  Plain* first = Plain::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Plain::Instance(), first);
}

TEST(SceneSingleton, SecondInstanceRemovesItsOwnObject) {
  eng::test::Game game;
  EXPECT_EQ(Page::Instance(), nullptr) << "never makes one";
  Page* first = eng::createObject("first")->addComponent<Page>();
  eng::Object* second = eng::createObject("second");
  second->addComponent<Page>();
  EXPECT_EQ(Page::Instance(), first);
  // The object is only marked at this point; the check that it can no longer be found comes after
  // a frame has run.
  EXPECT_TRUE(second->pendingDestroy());
  game.runFrame();
  EXPECT_EQ(eng::find("second"), nullptr);
  EXPECT_EQ(Page::Instance(), first);

  eng::destroy(&first->object());
  game.runFrame();
  EXPECT_EQ(Page::Instance(), nullptr) << "a destroyed instance is not live";
}

TEST(AutoSceneSingleton, MadeOnDemandOnceAndKeptAcrossScenes) {
  eng::test::Game game;
  eng::Scenes::add(901, [] { eng::createObject("scene object"); });
  Panels* made = Panels::Instance();
  EXPECT_EQ(Panels::Instance(), made);
  EXPECT_EQ(made->object().name(), "Panels");
  EXPECT_EQ(made->registers, 1);
  int named = 0;
  // The comparison adds 1 for each match. A second Instance call that made another object would
  // give 2.
  for (const auto& o : game.world().objects()) named += o->name() == "Panels";
  EXPECT_EQ(named, 1);

  game.loadScene(901);
  EXPECT_EQ(Panels::Instance(), made) << "survives the scene load";

  eng::destroy(&made->object());
  game.runFrame();
  Panels* again = Panels::Instance();
  EXPECT_NE(again, nullptr);
  // A count of 1 shows a new component, since the old one had already reached 1. The pointers are
  // not compared, because a new object may land at the old address.
  EXPECT_EQ(again->registers, 1);
  EXPECT_NE(eng::find("Panels"), nullptr);
}

TEST(ResMgr, TemplatesGiveFreshCopiesTextsTheSameAssetAndUtilsLogsWhatIsMissing) {
  eng::test::Game game;
  // The function runs for each load of the path, which is why a and b below are different objects.
  eng::Resources::registerTemplate("Prefab/TestThing",
                                   [](eng::Object* parent) { return eng::createObject("Thing", parent); });
  eng::Object* a = ResMgr::Instance()->Load<eng::Object>("Prefab/TestThing");
  eng::Object* b = ResMgr::Instance()->Load<eng::Object>("Prefab/TestThing");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  auto t1 = ResMgr::Instance()->Load<eng::TextAsset>("Config/Json/plugin_tbplugin");
  auto t2 = ResMgr::Instance()->Load<eng::TextAsset>("Config/Json/plugin_tbplugin");
  ASSERT_NE(t1, nullptr);
  EXPECT_EQ(t1, t2);

  EXPECT_EQ(ResMgr::Instance()->Load<eng::Object>("Prefab/Nothing"), nullptr);
  // The log has to be empty here so that the single line checked below can only come from Utils.
  EXPECT_TRUE(game.log().empty()) << "ResMgr says nothing";
  EXPECT_EQ(Utils::Load<eng::Object>("Prefab/Nothing"), nullptr);
  ASSERT_EQ(game.log().size(), 1u);
  EXPECT_EQ(game.log()[0].kind, eng::LogKind::Error);
  EXPECT_EQ(game.log()[0].text, "Prefab/Nothing未找到资源");
}

// What an awaiting caller sees of a LoadTask: the copy's name, "none", or the error.
eng::Task<std::string> awaitLoad(eng::Task<eng::Ref<eng::Object>> load) {
  try {
    eng::Ref<eng::Object> copy = co_await load;
    co_return copy ? copy->name() : std::string("none");
  } catch (const std::exception& error) {
    // Turns the exception into text, so one string can hold all three outcomes in the table of
    // cases.
    co_return std::string("error: ") + error.what();
  }
}

TEST(ResMgr, LoadTaskAnswersInALaterPassWithACopyNoneOrTheLoadsError) {
  eng::test::Game game;
  eng::Resources::registerTemplate("Prefab/TestLater",
                                   [](eng::Object* parent) { return eng::createObject("Later", parent); });
  // Throws inside the template, to show that the error reaches the code that awaits the task and
  // not the code that started the load.
  eng::Resources::registerTemplate("Prefab/TestBroken", [](eng::Object*) -> eng::Object* {
    throw std::runtime_error("Prefab/TestBroken: no root");
  });
  struct Case {
    const char* path;
    std::string seen;
  };
  const std::vector<Case> cases = {
      {"Prefab/TestLater", "Later"},
      {"Prefab/Nothing", "none"},
      {"Prefab/TestBroken", "error: Prefab/TestBroken: no root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto load = ResMgr::Instance()->LoadTask<eng::Object>(c.path);
    // The coroutine gets its own copy of the task, while load stays here so that its progress can
    // be checked too.
    eng::Task<std::string> seen = awaitLoad(load);
    EXPECT_FALSE(load.isDone()) << "the caller's frame goes on first";
    // Nothing has been made yet: the template does not run inside the LoadTask call.
    EXPECT_EQ(eng::find("Later"), nullptr);
    game.runFrames(3);
    // The result can be read only once the task is done, so the test must stop here if it is not.
    ASSERT_TRUE(seen.isDone());
    EXPECT_EQ(seen.await_resume(), c.seen);
    // Removes the copy, so that the next case again starts with no object called Later.
    if (eng::Object* later = eng::find("Later")) eng::destroy(later);
    game.runFrame();
  }
  EXPECT_TRUE(game.log().empty()) << "a missing resource is not logged, an awaited error not twice";

  auto text = ResMgr::Instance()->LoadTask<eng::TextAsset>("Config/Json/plugin_tbplugin");
  game.runFrame();
  ASSERT_TRUE(text.isDone());
  // The awaited text is the very same asset that a direct load returns, not a copy.
  EXPECT_EQ(text.await_resume(), ResMgr::Instance()->Load<eng::TextAsset>("Config/Json/plugin_tbplugin"));
}

}  // namespace
}  // namespace ember::test
