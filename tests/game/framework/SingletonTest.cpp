// The three singleton bases and the resource loaders: made once, a second scene singleton
// removes its own object, the on-demand one survives a scene load and is made again once gone.

#include "engine/core/Resources.h"
#include "engine/test/TestGame.h"

#include "game/framework/ResMgr.h"
#include "game/framework/SceneSingleton.h"
#include "game/framework/Singleton.h"

#include <gtest/gtest.h>

namespace ember::test {
namespace {

class Plain final : public Singleton<Plain> {
  friend class Singleton<Plain>;
  Plain() = default;
};

class Page final : public SceneSingleton<Page> {
 public:
  static constexpr std::string_view kTypeName = "Page";
};

class Panels final : public AutoSceneSingleton<Panels> {
 public:
  static constexpr std::string_view kTypeName = "Panels";
  int registers = 0;

 protected:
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
  for (const auto& o : game.world().objects()) named += o->name() == "Panels";
  EXPECT_EQ(named, 1);

  game.loadScene(901);
  EXPECT_EQ(Panels::Instance(), made) << "survives the scene load";

  eng::destroy(&made->object());
  game.runFrame();
  Panels* again = Panels::Instance();
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(again->registers, 1);
  EXPECT_NE(eng::find("Panels"), nullptr);
}

TEST(ResMgr, TemplatesGiveFreshCopiesTextsTheSameAssetAndUtilsLogsWhatIsMissing) {
  eng::test::Game game;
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
  EXPECT_TRUE(game.log().empty()) << "ResMgr says nothing";
  EXPECT_EQ(Utils::Load<eng::Object>("Prefab/Nothing"), nullptr);
  ASSERT_EQ(game.log().size(), 1u);
  EXPECT_EQ(game.log()[0].kind, eng::LogKind::Error);
  EXPECT_EQ(game.log()[0].text, "Prefab/Nothing未找到资源");
}

}  // namespace
}  // namespace ember::test
