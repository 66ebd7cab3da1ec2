// The game scene builder: its settings file and the written-down order in which it makes the
// model's objects (creation order is behaviour: hooks and bus listeners follow it).

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include "game/config/TableFormatError.h"
#include "game/content/GameScene.h"
#include "game/platform/PlatformMgr.h"
#include "game/progression/Energy.h"
#include "game/run/RuntimeDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember {
namespace {

using Strings = std::vector<std::string>;

// The JSON leaves out startDepth, so the 1 expected for it is the default that a missing member
// keeps, while the members that are present replace theirs.
TEST(GameSceneSettings, MembersOverrideDefaultsAndMissingOnesKeepThem) {
  const GameSceneSettings s = ReadGameSceneSettings(
      R"({"layerLimit": 3, "language": "english", "platform": "TapTap", "fissionEnergyCap": 15})");
  EXPECT_EQ(s.layerLimit, 3);
  EXPECT_EQ(s.startDepth, 1);
  EXPECT_EQ(s.language, ELanguage::english);
  EXPECT_EQ(s.platform, EPlatform::TapTap);
  EXPECT_EQ(s.fissionEnergyCap, 15);
}

TEST(GameSceneSettings, EachNumberHasARangeAndTheErrorGivesIt) {
  // The upper ends are inclusive: 10000, 1000000 and 2147483647 are accepted as they stand. The
  // literals must equal the kMax constants, so a changed limit has to be changed here too.
  const GameSceneSettings most =
      ReadGameSceneSettings(R"({"layerLimit": 10000, "startDepth": 1000000, "fissionEnergyCap": 2147483647})");
  EXPECT_EQ(most.layerLimit, kMaxLayerLimit);
  EXPECT_EQ(most.startDepth, kMaxStartDepth);
  EXPECT_EQ(most.fissionEnergyCap, kMaxFissionEnergyCap);
  // The lower ends differ: layerLimit and startDepth may be 0, but fissionEnergyCap starts at 1,
  // and its 0 is among the refused cases of the next test.
  const GameSceneSettings least = ReadGameSceneSettings(R"({"layerLimit": 0, "startDepth": 0, "fissionEnergyCap": 1})");
  EXPECT_EQ(least.layerLimit, 0);
  EXPECT_EQ(least.fissionEnergyCap, 1);
  try {
    // 2147483647 still fits a 32-bit int, so it is the range that refuses it and not the number's
    // size. The whole message is compared, which pins the file, the member, the range and the
    // value found.
    ReadGameSceneSettings(R"({"layerLimit": 2147483647})");
    ADD_FAILURE() << "accepted";
  } catch (const cfg::TableFormatError& e) {
    EXPECT_STREQ(e.what(),
                 "scene.json: field layerLimit: expected an integer from 0 to 10000, found the number 2147483647");
  }
}

TEST(GameSceneSettings, BadMembersNameTheFileAndTheMember) {
  struct Case {
    const char* json;
    const char* field;
  };
  // Values one past a limit, such as 10001, sit beside wrong kinds and unknown names. 4294967296
  // is 2 to the 32nd and would become 0 if it were cut to 32 bits, so it must be refused before
  // any narrowing. The last two texts have no member to blame, an array and a broken object, so
  // their field is empty.
  const std::vector<Case> cases = {
      {R"({"layerLimit": "500"})", "layerLimit"},
      {R"({"layerLimit": -1})", "layerLimit"},
      {R"({"layerLimit": 10001})", "layerLimit"},
      {R"({"layerLimit": 2147483647})", "layerLimit"},
      {R"({"startDepth": 2.5})", "startDepth"},
      {R"({"startDepth": 1000001})", "startDepth"},
      {R"({"startDepth": 2147483647})", "startDepth"},
      {R"({"language": "klingon"})", "language"},
      {R"({"platform": 2})", "platform"},
      {R"({"fissionEnergyCap": 0})", "fissionEnergyCap"},
      {R"({"fissionEnergyCap": 4294967296})", "fissionEnergyCap"},
      {R"([1, 2])", ""},
      {R"({"layerLimit": )", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ReadGameSceneSettings(c.json);
      ADD_FAILURE() << "accepted";
    } catch (const cfg::TableFormatError& e) {
      EXPECT_EQ(e.file(), "scene.json");
      EXPECT_EQ(e.field(), c.field);
    }
  }
}

TEST(GameSceneSettings, TheShippedFileReads) {
  // A text cached earlier in the same process could otherwise answer in place of the file.
  eng::Resources::clearCache();
  const GameSceneSettings s = LoadGameSceneSettings();
  EXPECT_EQ(s.layerLimit, 500);
  EXPECT_EQ(s.platform, EPlatform::Default);
  // Only the lower bound is checked, so the shipped cap can be retuned without touching this test.
  EXPECT_GE(s.fissionEnergyCap, 1);
}

TEST(GameSceneBuilder, MakesTheModelInItsWrittenOrderWithItsSettings) {
  eng::test::Game game;
  GameSceneSettings settings;
  settings.layerLimit = 42;
  settings.fissionEnergyCap = 7;
  settings.platform = EPlatform::Steam;
  std::size_t before = 0;
  game.build([&] {
    // The count is taken inside the build step, just before the model is made, so objects that the
    // world already holds do not shift the eight names compared below.
    before = game.world().objects().size();
    BuildGameModel(settings);
  });
  Strings names;
  for (std::size_t i = before; i < before + 8; ++i) names.push_back(game.world().objects().at(i)->name());
  EXPECT_EQ(names,
            (Strings{"GameMain", "SimUI", "Mgr", "RuntimeDataMgr", "Player", "LevelManager", "PlatformMgr", "Canvas"}));
  Strings playerParts;
  // The order of the components on Player is pinned as well as the order of the objects, so moving
  // one addComponent call in the builder fails here.
  for (const auto& c : eng::find("Player")->components()) playerParts.emplace_back(c->typeName());
  EXPECT_EQ(playerParts, (Strings{"Energy", "Plugin", "Energy_Overflow", "SkillManager", "TechTreeMgr", "Player"}));
  // Each setting is read back from the component that uses it: 42, 7 and Steam must have travelled
  // from the settings into three different objects.
  EXPECT_EQ(RuntimeDataMgr::Instance()->MAX_LAYER, 42);
  EXPECT_EQ(eng::findComponent<Energy>()->MaxFissionEnergy(), 7);
  EXPECT_EQ(eng::findComponent<PlatformMgr>()->platformType, EPlatform::Steam);
}

}  // namespace
}  // namespace ember
