// The named-logger library: level filter, appender order and the registry's global settings.

#include "game/framework/ClassValue.h"
#include "game/framework/Logger.h"

#include <gtest/gtest.h>

namespace ember::test {
namespace {

// Sink records what it hears as text, and LogDelegate::Of binds one of its member functions to one
// instance. A test adds such delegates to a single logger or to the registry, logs, and compares
// the recorded strings in order. The registry is reached through static calls and outlives a test,
// so the fixture resets it afterwards.
struct Sink {
  std::vector<std::string> heard;
  void Write(Logger&, LogLevel level, std::string_view m) {
    heard.push_back(std::to_string(static_cast<int>(level)) + ":" + std::string(m));
  }
  void Other(Logger&, LogLevel, std::string_view m) { heard.push_back("other:" + std::string(m)); }
};

class LoggerTest : public ::testing::Test {
 protected:
  // The registered delegates point at a Sink on the test's stack, which is gone by now, so they
  // must not stay for the next test.
  void TearDown() override {
    Logger::ClearLoggers();
    Logger::ClearAppenders();
    Logger::SetGlobalLogLevel(LogLevel::Trace);
  }
};

TEST_F(LoggerTest, LevelDropsWhatIsBelowIt) {
  Sink sink;
  Logger logger("L");
  logger.Level = LogLevel::Warn;
  logger.AddOnLog(LogDelegate::Of<&Sink::Write>(&sink));
  logger.Info("i");
  logger.Warn("w");
  logger.Error("e");
  logger.Fatal("f");
  // The threshold itself passes: Warn is 3, so Info at 2 is dropped.
  EXPECT_EQ(sink.heard, (std::vector<std::string>{"3:w", "4:e", "5:f"}));
}

TEST_F(LoggerTest, AppendersRunInOrderAddedAndRemovalTakesTheLatest) {
  Sink sink;
  Logger logger("L");
  const auto write = LogDelegate::Of<&Sink::Write>(&sink);
  logger.AddOnLog(write);
  logger.AddOnLog(LogDelegate::Of<&Sink::Other>(&sink));
  logger.AddOnLog(write);
  logger.Info("a");
  EXPECT_EQ(sink.heard, (std::vector<std::string>{"2:a", "other:a", "2:a"}));
  sink.heard.clear();
  // A newly built delegate matches by target. Removing the first write instead of the last would
  // leave "other:b" before "2:b".
  logger.RemoveOnLog(LogDelegate::Of<&Sink::Write>(&sink));
  logger.Info("b");
  EXPECT_EQ(sink.heard, (std::vector<std::string>{"2:b", "other:b"}));
}

TEST_F(LoggerTest, RegistryGivesOneLoggerPerNameWithTheGlobalSettings) {
  Sink sink;
  const auto early = LogDelegate::Of<&Sink::Write>(&sink);
  Logger::AddAppender(early);  // before the logger exists: given at creation
  auto a = Logger::GetLogger("A");
  EXPECT_EQ(Logger::GetLogger("A"), a);
  Logger::AddAppender(LogDelegate::Of<&Sink::Other>(&sink));  // afterwards: added to it then
  a->Info("m");
  EXPECT_EQ(sink.heard, (std::vector<std::string>{"2:m", "other:m"}));

  Logger::SetGlobalLogLevel(LogLevel::Error);
  // The global level reaches loggers that already exist as well as those created later.
  EXPECT_EQ(a->Level, LogLevel::Error);
  EXPECT_EQ(Logger::GetLogger("B")->Level, LogLevel::Error);
}

TEST_F(LoggerTest, LoggerByClassIsTheOneNamedWithItsNamespaces) {
  auto bySink = Logger::GetLogger(ClassValue::Of<Sink>());
  EXPECT_EQ(bySink->Name, "ember::test::(anonymous namespace)::Sink");
  EXPECT_EQ(Logger::GetLogger("ember::test::(anonymous namespace)::Sink"), bySink);
  EXPECT_EQ(Logger::GetLogger(ClassValue::Of<Logger>())->Name, "ember::Logger");
}

}  // namespace
}  // namespace ember::test
