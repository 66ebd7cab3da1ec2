// Services: log listeners, preferences, resources, random ranges, curves.

#include "engine/core/App.h"
#include "engine/core/Curve.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/test/ScopedState.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Covers several small services, most of them called through static functions. Tests that inspect
// the log, the data folder or the backend create a Game first and keep it to their end; the random
// and curve tests need none. Since static state can outlast a test, the listener is removed and
// the resource root is set through a scoped object.
TEST(Log, ListenerSeesEveryMessageButNotWhatItLogsItself) {
  eng::test::Game game;
  std::vector<std::string> seen;
  int id = eng::Log::addListener([&](const std::string& text, const std::string&, eng::LogKind kind) {
    seen.push_back(std::string(eng::logKindName(kind)) + ":" + text);
    eng::Log::warning("echo of " + text);  // reaches the sink, not the listener again
  });
  eng::Log::error("first");
  eng::Log::log("second");
  // The listener writes to a local vector that is destroyed before the game, so it must be gone
  // before the test ends.
  eng::Log::removeListener(id);
  eng::Log::log("third");
  EXPECT_EQ(seen, (std::vector<std::string>{"Error:first", "Log:second"}));
  EXPECT_TRUE(game.logContains("echo of first"));
}

TEST(Prefs, AbsentIsNotZeroAndAWriteSurvivesARestart) {
  eng::test::Game game;
  EXPECT_FALSE(eng::Prefs::getInt("IsPrivacyAgree").has_value());
  eng::Prefs::setInt("IsPrivacyAgree", 0);
  // An empty optional never equals 0, so this also proves that a value is present.
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 0);
  eng::Prefs::setInt("IsPrivacyAgree", 1);
  eng::Prefs::reload();  // a restart: the next read comes from disk
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 1);
  EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / "prefs.json.tmp"));
}

TEST(Resources, TextIsCachedMissingIsNullAndEscapesAreRefused) {
  eng::test::Game game;
  const auto root = game.dataFolder() / "assets";
  std::filesystem::create_directories(root / "Config");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // first load.
  std::ofstream(root / "Config/a.json") << "[1]";
  const eng::test::ScopedResourceRoot scopedRoot(root);
  auto first = eng::Resources::loadText("Config/a");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "[1]");
  EXPECT_EQ(eng::Resources::loadText("Config/a"), first) << "the same asset twice";
  EXPECT_EQ(eng::Resources::loadText("Config/none"), nullptr);
  // A step up at the start, an absolute path, a climb out from inside a real folder, and a
  // backslash. Null is also the answer for a missing file, so the log has to show that a refusal
  // took place.
  for (const char* bad : {"../secret", "/etc/passwd", "Config/../../x", "a\\b"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(eng::Resources::loadText(bad), nullptr);
  }
  EXPECT_TRUE(game.logContains("refused"));
}

TEST(Random, RangesKeepTheirEnds) {
  eng::Random::seed(7);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = eng::Random::range(3, 6);
    ASSERT_GE(v, 3);
    // The integer range leaves out its upper end, giving 3, 4 or 5, while the float range may
    // return either end.
    ASSERT_LT(v, 6);
    sawMin = sawMin || v == 3;
    const float f = eng::Random::range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    // The margin over 1 allows for float rounding.
    ASSERT_LE(eng::Random::insideUnitCircle().length(), 1.0001f);
  }
  EXPECT_TRUE(sawMin);
  // An empty range gives its lower end instead of failing.
  EXPECT_EQ(eng::Random::range(5, 5), 5);
  eng::Random::seed(7);
  const int a = eng::Random::range(0, 1000);
  eng::Random::seed(7);
  EXPECT_EQ(eng::Random::range(0, 1000), a);
}

TEST(Curve, EvaluatesClampsAndEditsKeys) {
  eng::Curve c = eng::Curve::linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(c.evaluate(1), 2);
  EXPECT_FLOAT_EQ(c.evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.evaluate(5), 4);
  eng::Curve copy = c;
  // Key 1 is the end point at time 2; its value goes from 4 to 8 in the copy alone.
  copy.moveKey(1, {2, 8, 0, 0});
  EXPECT_FLOAT_EQ(c.evaluate(2), 4) << "copies are independent";
  // Time 1 lies between the keys at 0 and 2, so the new key takes index 1 and the old one moves to
  // 2.
  EXPECT_EQ(copy.addKey({1, 1, 0, 0}), 1);
  EXPECT_THROW(copy.moveKey(9, {}), std::out_of_range);
  EXPECT_FLOAT_EQ(eng::Curve().evaluate(1), 0);
}

TEST(App, QuitAndUrlsAreRecordedHeadless) {
  eng::test::Game game;
  eng::App::openURL("https://example.invalid/x");
  eng::App::quit();
  EXPECT_EQ(game.backend().openedUrls(), (std::vector<std::string>{"https://example.invalid/x"}));
  // Quitting is only counted here, so the test carries on after the call.
  EXPECT_EQ(game.backend().quitCount(), 1);
  EXPECT_FALSE(eng::App::version().empty());
}

}  // namespace
