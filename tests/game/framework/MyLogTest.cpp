// MyLog's line forms, the seconds' text form, and the doubling of warnings and errors by the
// engine-log listener (exactly twice, never a chain).

#include "engine/core/Log.h"
#include "engine/test/TestGame.h"

#include "game/framework/EngineLogAppender.h"
#include "game/framework/MyLog.h"

#include <gtest/gtest.h>

#include <optional>

namespace ember::test {
namespace {

using Lines = std::vector<std::pair<eng::LogKind, std::string>>;

// Log calls are checked by what ends up in the engine's log, which this helper copies into pairs
// of kind and text so that whole runs of lines compare at once. MyLog writes into that log, and
// once Init has run, a listener hears warnings, errors and exceptions there and writes them back
// through MyLog. The tests therefore expect one line before Init and two after it.
Lines lines(const eng::test::Game& game) {
  Lines out;
  for (const auto& e : game.log()) out.emplace_back(e.kind, e.text);
  return out;
}

TEST(LogText, SecondsPrintInGeneralFormWithAtMostSevenDigits) {
  // Seven significant digits are kept, so 1234567.8 rounds to 1234568. With eight digits before
  // the point, 12345678 switches to exponent form, and at the small end the switch comes between
  // 0.0001 and 0.00001.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0"},         {12.5f, "12.5"},         {0.0078125f, "0.0078125"}, {1.0f / 3.0f, "0.3333333"},
      {100.0f, "100"},     {123456.7f, "123456.7"}, {1234567.8f, "1234568"},   {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    std::string out;
    LogText::appendFloat(out, value);
    EXPECT_EQ(out, text);
  }
}

class MyLogTest : public ::testing::Test {
 protected:
  // Built anew for each test, so the seconds in the line heads count from zero.
  eng::test::Game game;
};

TEST_F(MyLogTest, LinesHaveTheirPrefixAndPartsRunTogether) {
  game.runFrames(1600);  // 1600 frames of 1/128 s: 12.5 s since start-up
  const char* none = nullptr;
  MyLog::Warning("text", 3, none, "second");
  MyLog::Error();
  // An empty optional adds no text, just like the null string above, and a bool prints as True
  // with a capital.
  MyLog::Log("a", std::optional<int>{}, 'b', true);
  MyLog::Error("没有找到", "Plugin_15", "的数据配置");
  EXPECT_EQ(lines(game), (Lines{{eng::LogKind::Warning, "[Warning][12.5]text3second"},
                                {eng::LogKind::Error, "[Error][12.5]"},
                                {eng::LogKind::Log, "[Log][12.5]abTrue"},
                                {eng::LogKind::Error, "[Error][12.5]没有找到Plugin_15的数据配置"}}))
      << "no listener yet: one line each";
}

TEST_F(MyLogTest, WarningsAndErrorsReachTheEngineLogTwice) {
  MyLog::Init(nullptr);
  // No frames run after this, so every head below reads 0.5, in the first copy and the second.
  game.runFrames(64);  // 0.5 s
  struct Case {
    const char* title;
    std::function<void()> write;
    Lines expected;
  };
  // The listener's copy puts a new head before the whole text it heard, which is why a MyLog line
  // ends up with two heads and an engine line with one. The stack trace follows the text with no
  // separator, and an exception comes back with kind Error.
  const std::vector<Case> cases = {
      {"MyLog error: as written, then behind a second prefix",
       [] { MyLog::Error("boom"); },
       {{eng::LogKind::Error, "[Error][0.5]boom"}, {eng::LogKind::Error, "[Error][0.5][Error][0.5]boom"}}},
      {"MyLog warning",
       [] { MyLog::Warning("hm"); },
       {{eng::LogKind::Warning, "[Warning][0.5]hm"}, {eng::LogKind::Warning, "[Warning][0.5][Warning][0.5]hm"}}},
      {"engine warning: its text and stack trace behind the prefix",
       [] { eng::Log::write(eng::LogKind::Warning, "direct", "at Frame"); },
       {{eng::LogKind::Warning, "direct"}, {eng::LogKind::Warning, "[Warning][0.5]directat Frame"}}},
      {"engine exception: as an error",
       [] { eng::Log::exception(std::runtime_error("bad"), "Hook"); },
       {{eng::LogKind::Exception, "bad (in Hook)"}, {eng::LogKind::Error, "[Error][0.5]bad (in Hook)in Hook"}}},
      {"plain lines are not passed on",
       [] {
         MyLog::Log("plain");
         eng::Log::log("engine");
       },
       {{eng::LogKind::Log, "[Log][0.5]plain"}, {eng::LogKind::Log, "engine"}}},
      {"assertions are not passed on", [] { eng::Log::assertion("assert"); }, {{eng::LogKind::Assert, "assert"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The comparison covers the whole log, so lines from the previous case have to go first.
    game.clearLog();
    c.write();
    EXPECT_EQ(lines(game), c.expected);
  }
}

TEST_F(MyLogTest, InitMakesOneListenerObjectThatSurvivesScenesAndRunsItsConfigOnce) {
  int configs = 0;
  MyLog::Init([&] { ++configs; });
  // Both callbacks raise the same counter, so a repeated configuration would show as 2.
  MyLog::Init([&] { ++configs; });
  ASSERT_NE(MyLog::engineDebug(), nullptr);
  EXPECT_NE(MyLog::engineDebug()->getComponent<EngineLogAppender>(), nullptr);
  EXPECT_LE(configs, 1) << "once per process (an earlier test may have run it)";
  EXPECT_EQ(MyLog::logger()->Name, "MyLog");
  game.clearLog();
  MyLog::Error("x");
  EXPECT_EQ(game.log().size(), 2u) << "one listener, not two";
}

TEST_F(MyLogTest, DisabledListenerStaysUnsubscribed) {
  MyLog::Init(nullptr);
  MyLog::engineDebug()->getComponent<EngineLogAppender>()->setEnabled(false);
  game.clearLog();
  MyLog::Error("x");
  EXPECT_EQ(game.log().size(), 1u);
  MyLog::engineDebug()->getComponent<EngineLogAppender>()->setEnabled(true);
  MyLog::Error("y");
  // The log was not cleared after "x", so 2 means one line for each error. A listener subscribed
  // again would have copied "y" and made it 3.
  EXPECT_EQ(game.log().size(), 2u) << "nothing subscribes it again";
}

}  // namespace
}  // namespace ember::test
