// The trace's game scene: it starts past the privacy consent, as a player who reached the run start
// did, with the consent in the runner's in-memory preferences.

#include "engine/core/Prefs.h"
#include "engine/core/World.h"

#include "game/platform/PrivacyPanel.h"
#include "game/trace/TraceRunner.h"
#include "game/trace/TraceScript.h"
#include "game/trace/TraceWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace ember::test {
namespace {

TEST(TraceRunner, SceneStartsPastThePrivacyConsent) {
  std::FILE* sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  {
    TraceRunner runner(std::filesystem::path(EMBER_TEST_DATA_DIR) / "traces" / "tables");
    TraceWriter out(sink);
    runner.Run(ParseTraceScript("start 1 456 9999\nenter cross\n"), out);
    // No consent panel waits on the canvas for the rest of the script.
    EXPECT_EQ(eng::findComponent<PrivacyPanel>(), nullptr);
    EXPECT_EQ(eng::Prefs::getInt(PrivacyPanel::_privacyKey), 1);
  }
  std::fclose(sink);
}

TEST(TraceScript, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  const std::vector<TraceCommand> commands = ParseTraceScript("\xEF\xBB\xBFstart 1 500 9999\nreact\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, TraceCommand::Kind::Start);
  EXPECT_EQ(commands[0].echo, "start 1 500 9999");
  // Only at the very start: elsewhere the mark is part of a word.
  EXPECT_THROW(ParseTraceScript("start 1 500 9999\n\xEF\xBB\xBFreact\n"), TraceScriptError);
}

}  // namespace
}  // namespace ember::test
