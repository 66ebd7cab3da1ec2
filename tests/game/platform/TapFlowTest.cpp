// The TapTap sign-in and compliance flow over the stand-in account service: the compliance codes,
// every start road and sign-in road with its texts, answers in later frames, and the client
// settings kept out of every output.

#include "tests/game/platform/TapWorld.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include "game/platform/PlatformMgr.h"
#include "game/platform/StandInTapService.h"
#include "game/platform/TapManager.h"
#include "game/run/Mgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

// All the start cases below log these three in this order, failures included. The comparison is
// with the full list of warnings, so an extra, missing or swapped line fails.
const Strings kStartWarnings{"开始初始化", "Tap初始化结束", "Tap开始获取账号信息"};

// Compares whole lines, so a scene-change message with any other argument than Show is not
// counted.
int count(const Strings& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(TapFlow, ComplianceCodesDecideWhatIsShown) {
  struct Case {
    int code;
    bool game, login, exit;
    int logouts;
  };
  // The codes fall into four groups: 500 shows the game, 1000, 1001, 1200 and 9002 sign the
  // account out once and show the login panel, 1100 shows the exit panel without a sign-out, and
  // 1050 shows none of the three.
  for (const Case& c :
       {Case{500, true, false, false, 0}, Case{1000, false, true, false, 1}, Case{1001, false, true, false, 1},
        Case{1200, false, true, false, 1}, Case{9002, false, true, false, 1}, Case{1100, false, false, true, 0},
        Case{1050, false, false, false, 0}}) {
    SCOPED_TRACE(c.code);
    TapWorld tap("account=p1,code=" + std::to_string(c.code));
    tap.idle();
    // One check, made with the account id from the script: the start must neither skip the check
    // nor repeat it.
    EXPECT_EQ(tap.service->calls().checks, Strings{"p1"});
    EXPECT_EQ(tap.gameShown(), c.game);
    EXPECT_EQ(tap.panelShown("LoginPanel"), c.login);
    EXPECT_EQ(tap.panelShown("ExitPanel"), c.exit);
    EXPECT_EQ(tap.service->calls().logouts, c.logouts);
    // An answer alone does not count as checked; only 500 sets the flag, and GameStartTask relies
    // on it to skip a further check.
    EXPECT_EQ(TapManager::Live()->HasCheckedCompliance(), c.code == 500);
    EXPECT_EQ(count(tap.world->messages({"Evt_Flow_GameSceneChange"}), "Evt_Flow_GameSceneChange Show"),
              c.code == 500 ? 1 : 0);
  }
}

TEST(TapFlow, ALogoutCodeHidesAShownGameAndShowsTheLoginPanelAgain) {
  TapWorld tap("account=p1,code=500");
  tap.idle();
  ASSERT_TRUE(tap.gameShown());
  // The script is changed on the running service, so the same account that passed with 500 at the
  // start gets 1001 from the second check.
  tap.service->script().complianceCode = 1001;
  TapManager::Live()->StartCheckCompliance("p1");
  tap.idle();
  EXPECT_FALSE(tap.gameShown()) << "the screen root is out of view: no in-world control under a touch";
  EXPECT_TRUE(tap.panelShown("LoginPanel"));
  EXPECT_FALSE(TapManager::Live()->HasCheckedCompliance());
  // Calls the callback directly, without the service or a frame in between, which is why the panel
  // can be tested on the very next line.
  TapManager::Live()->ComplianceCallback(1001, "");  // again, with the panel already up
  EXPECT_TRUE(tap.panelShown("LoginPanel"));
  // One sign-out comes from the answered check and one from the direct callback. A login panel
  // that is already up does not suppress the second.
  EXPECT_EQ(tap.service->calls().logouts, 2);
}

TEST(TapFlow, EachStartRoadWithItsTexts) {
  struct Case {
    const char* name;
    std::string script;
    TapSettings settings;
    bool game, login;
    Strings warnings;
    std::string logged;  // in the engine log, once at least
  };
  const TapSettings ok = TapWorld::Settings();
  TapSettings badId = ok;
  // Has the required 18 characters but uppercase letters, so it is the character rule that rejects
  // it and not the length.
  badId.clientId = "UPPERCASE000000000";
  TapSettings badToken = ok;
  // Letters only, but 5 instead of 40, so here the length is what fails.
  badToken.clientToken = "short";
  // A failed account read adds its own warning after the usual three; the other failures leave the
  // warnings unchanged.
  Strings readFailed = kStartWarnings;
  readFailed.push_back("获取用户信息失败 stand-in: the account could not be read");
  for (const Case& c : {
           Case{"signed in", "account=p1", ok, true, false, kStartWarnings, ""},
           Case{"no account", "account=none", ok, false, true, kStartWarnings, ""},
           Case{"empty account id", "account=empty", ok, false, true, kStartWarnings, ""},
           Case{"account read fails", "account=error", ok, false, true, readFailed, ""},
           Case{"init fails", "init=fail,account=p1", ok, false, true, kStartWarnings,
                "stand-in: the service could not start"},
           Case{"client id malformed", "account=p1", badId, false, true, kStartWarnings,
                "TapTap客户端ID应为18位小写字母或数字"},
           Case{"client token malformed", "account=p1", badToken, false, true, kStartWarnings,
                "TapTap客户端令牌应为40位字母或数字"},
       }) {
    SCOPED_TRACE(c.name);
    TapWorld tap(c.script, true, c.settings);
    tap.idle();
    EXPECT_EQ(tap.gameShown(), c.game);
    EXPECT_EQ(tap.panelShown("LoginPanel"), c.login);
    // A failed initialisation and malformed settings still give just the three usual warnings.
    // Their own text is looked for in the whole log below, because it is not among the warnings.
    EXPECT_EQ(tap.world->warningLines(), c.warnings);
    if (!c.logged.empty()) {
      EXPECT_TRUE(tap.world->game().logContains(c.logged));
    }
    // The compliance check needs an account id, so the roads that end at the login panel must not
    // have asked for one.
    EXPECT_EQ(tap.service->calls().checks.size(), c.game ? 1u : 0u);
  }
}

// The service starts with its own logging on unless the build turns it off; with it on, the
// stand-in writes a line per call and per answer, with it off none.
TEST(TapFlow, TheServiceIsStartedWithItsFixedOptionsAndItsOwnLoggingOnUnlessTurnedOff) {
  // Settings() fills in only the client id and token, so this reads the default of the logging
  // switch. The service's own options default to on as well.
  EXPECT_TRUE(TapWorld::Settings().sdkLogging);
  EXPECT_TRUE(TapSdkOptions{}.enableLog);
  for (bool logging : {true, false}) {
    SCOPED_TRACE(logging);
    TapSettings settings = TapWorld::Settings();
    settings.sdkLogging = logging;
    TapWorld tap("account=p1,code=500", true, settings);
    tap.idle();
    // Fixed values that do not depend on the settings; the trace below words them as region CN and
    // language zh_Hans.
    EXPECT_EQ(tap.service->calls().region, 0);
    EXPECT_EQ(tap.service->calls().language, 1);
    EXPECT_EQ(tap.service->calls().optionsLogging, logging);
    EXPECT_TRUE(tap.gameShown());
    Strings lines;
    // The pass with logging on runs first, so the empty list expected from the second pass also
    // shows that the history does not carry lines over from an earlier world.
    for (const eng::LogEntry& e : eng::Log::history())
      if (e.text.starts_with("StandInTapService: ")) lines.push_back(e.text);
    // The order matters as much as the lines: the compliance callback is registered before the
    // account is asked for, so it is in place when the check answers. A signed-in start asks for
    // the account twice but starts one check.
    const Strings expected{"StandInTapService: init, region CN, language zh_Hans, switch account shown, no age ranges",
                           "StandInTapService: compliance callback registered",
                           "StandInTapService: current account asked",
                           "StandInTapService: current account: signed in",
                           "StandInTapService: current account asked",
                           "StandInTapService: current account: signed in",
                           "StandInTapService: compliance check started",
                           "StandInTapService: compliance result 500"};
    EXPECT_EQ(lines, logging ? expected : Strings{});
  }
}

TEST(TapFlow, SignInRoads) {
  struct Case {
    const char* login;
    bool game, loginPanel;
    int checks;
    std::string printed;  // on standard output
  };
  for (const Case& c : {Case{"ok", true, false, 1, ""}, Case{"cancel", false, true, 0, ""},
                        Case{"fail", false, true, 0, "stand-in: the sign-in failed\n"}}) {
    SCOPED_TRACE(c.login);
    // Without an account the start stops at the login panel, which leaves the sign-in as the only
    // thing that can lead to a check or to the game.
    TapWorld tap(std::string("account=none,code=500,login=") + c.login);
    tap.idle();
    ASSERT_TRUE(tap.panelShown("LoginPanel"));
    // Clears what the start has logged, so that the exception count and the error lines below
    // belong to the sign-in alone.
    tap.world->game().clearLog();
    testing::internal::CaptureStdout();
    tap.clickLogin();
    tap.clickLogin();  // a second tap while the first sign-in runs
    tap.idle();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    // The second tap is dropped while the first sign-in is pending; otherwise this would be 2.
    EXPECT_EQ(tap.service->calls().logins, 1);
    EXPECT_EQ(tap.service->calls().scopes, Strings{"public_profile"});
    // Must hold after success, cancel and failure alike, since a flag left set would make the
    // button ignore later taps.
    EXPECT_FALSE(TapManager::Live()->IsLogining()) << "the button works again";
    EXPECT_EQ(tap.gameShown(), c.game);
    EXPECT_EQ(tap.panelShown("LoginPanel"), c.loginPanel);
    EXPECT_EQ(static_cast<int>(tap.service->calls().checks.size()), c.checks);
    // A failed sign-in is reported twice: its text goes to standard output, and the same exception
    // also reaches the log as one entry. A cancel does neither, so a player who backs out leaves
    // no error.
    int unhandled = 0;
    for (const auto& e : tap.world->game().log())
      if (e.kind == eng::LogKind::Exception && e.text.find("stand-in: the sign-in failed") != std::string::npos)
        ++unhandled;
    EXPECT_EQ(unhandled, c.printed.empty() ? 0 : 1) << tap.world->game().logText();
    // An empty printed text marks the roads that did not fail; only those are held to a log
    // without errors.
    if (c.printed.empty()) {
      EXPECT_TRUE(tap.world->errorLines().empty()) << tap.world->game().logText();
    }
  }
}

TEST(TapFlow, ASignInThatNeverEndsFreesTheButtonAfterTheTimeout) {
  TapSettings settings = TapWorld::Settings();
  settings.loginTimeoutSeconds = 0.25;  // 32 frames of the test step
  TapWorld tap("account=none,login=never", true, settings);
  tap.idle();
  tap.clickLogin();
  // With 32 frames to 0.25 seconds, one frame is 1/128 second. After 16 frames 0.125 seconds have
  // passed and the sign-in is still waiting; the 24 frames further down bring it to 40 frames, or
  // 0.3125 seconds, past the limit.
  tap.world->idle(16);
  EXPECT_TRUE(TapManager::Live()->IsLogining());
  tap.clickLogin();
  EXPECT_EQ(tap.service->calls().logins, 1);
  tap.world->idle(24);
  EXPECT_FALSE(TapManager::Live()->IsLogining());
  EXPECT_EQ(tap.world->warningLines().back(), "登录超时，请重试");
  // The service now answers, so the next tap proves that the timeout really gave the button back:
  // a second sign-in is started and leads to the game.
  tap.service->script().login = StandInTapScript::Login::Ok;
  tap.clickLogin();
  tap.idle();
  EXPECT_EQ(tap.service->calls().logins, 2);
  EXPECT_TRUE(tap.gameShown());
}

TEST(TapFlow, TheLoginButtonRetriesAFailedInitialisation) {
  TapWorld tap("init=fail,account=none");
  tap.idle();
  ASSERT_TRUE(tap.panelShown("LoginPanel"));
  tap.clickLogin();  // still failing: no sign-in
  // The start made the first attempt and this tap the second. It is checked without running a
  // frame, so the retry happens within the click itself, and a failed retry must not go on to sign
  // in.
  EXPECT_EQ(tap.service->calls().inits, 2);
  EXPECT_EQ(tap.service->calls().logins, 0);
  tap.service->script().initFails = false;
  tap.clickLogin();
  tap.idle();
  // The third attempt succeeds, and the same tap carries on to the sign-in; the player need not
  // tap twice.
  EXPECT_EQ(tap.service->calls().inits, 3);
  EXPECT_EQ(tap.service->calls().logins, 1);
  EXPECT_TRUE(tap.gameShown());
}

TEST(TapFlow, AThrowingLogoutStillShowsTheLoginPanel) {
  // 9002 is one of the codes that sign the account out, so the callback runs into the scripted
  // exception. It has to be caught and logged, or the login panel would never follow.
  TapWorld tap("account=p1,code=9002,logout=fail");
  tap.idle();
  EXPECT_TRUE(tap.panelShown("LoginPanel"));
  EXPECT_TRUE(tap.world->game().logContains("stand-in: the sign-out failed"));
}

TEST(TapFlow, ASecondInitOnlyLogsItsTwoWarningsAndACheckedAccountStartsNothing) {
  TapWorld tap("account=p1");
  tap.idle();
  ASSERT_TRUE(tap.gameShown());
  tap.world->game().clearLog();
  Mgr::PlatformMgr().As<PlatformMgr>()->Init();  // the player agrees again
  tap.idle();
  // The third start warning is absent: a repeated Init neither starts the service again nor asks
  // for the account.
  EXPECT_EQ(tap.world->warningLines(), (Strings{"开始初始化", "Tap初始化结束"}));
  EXPECT_EQ(tap.service->calls().inits, 1);
  EXPECT_EQ(tap.service->calls().checks.size(), 1u);
  TapManager::Live()->GameStartTask();  // signed in and checked: no check, no panel
  tap.idle();
  EXPECT_EQ(tap.service->calls().checks.size(), 1u);
  EXPECT_FALSE(tap.panelShown("LoginPanel"));
}

// Asks the service from inside a frame's per-frame hook and notes the frame.
class AccountProbe final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "AccountProbe";
  // Not owned: the TapWorld holds the service and outlives the probe's use of it. It must be set
  // before the first update, which calls through it unchecked.
  ITapService* service = nullptr;
  // Empty until the question is asked; afterwards it keeps the task alive so that the test can
  // watch it from outside.
  std::optional<eng::Task<std::optional<TapAccount>>> task;
  std::uint64_t askedIn = 0;

 protected:
  void onUpdate() override {
    // Asks once. Without this each frame would replace the pending task and move askedIn along
    // with it.
    if (task) return;
    task = service->GetCurrentAccount();
    askedIn = eng::Time::frameCount();
  }
};

TEST(TapFlow, AnswersArriveInALaterFrameAlsoFromAWorkerThread) {
  for (const char* script : {"account=p1", "account=p1,worker"}) {
    SCOPED_TRACE(script);
    TapWorld tap(script);
    tap.idle();
    AccountProbe* probe = nullptr;
    tap.world->game().build([&] {
      probe = eng::createObject("Probe")->addComponent<AccountProbe>();
      probe->service = tap.service.get();
    });
    std::uint64_t doneIn = 0;
    // 0 stands for not done yet. The bound of 500 turns an answer that never comes into a failed
    // assertion instead of a hang.
    for (int i = 0; i < 500 && !doneIn; ++i) {  // headless frames take no time: give the worker some
      tap.world->game().runFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (probe->task && probe->task->isDone()) doneIn = eng::Time::frameCount();
    }
    ASSERT_NE(doneIn, 0u);
    // Strictly greater: an answer within the asking frame would run the caller's continuation in
    // the middle of that frame.
    EXPECT_GT(doneIn, probe->askedIn);
  }
}

// Every file under a folder, read whole.
std::string filesUnder(const std::filesystem::path& folder) {
  std::string all;
  // With an error code a folder that cannot be opened yields an empty text instead of an
  // exception. A search for a secret in it would then pass for nothing, which is why the caller
  // also looks for a key that must be present.
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all += std::string(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

TEST(TapFlow, TheClientIdAndTokenAppearInNoOutputOnAnyRoad) {
  for (const char* script :
       {"account=p1", "account=none,login=ok", "account=none,login=cancel", "account=none,login=fail", "account=error",
        "account=empty", "init=fail", "account=p1,code=1100", "account=p1,code=1001,logout=fail",
        "account=p1,code=1200,worker"}) {
    for (bool sdkLogging : {false, true}) {
      SCOPED_TRACE(script);
      TapSettings settings = TapWorld::Settings();
      settings.sdkLogging = sdkLogging;
      // Capturing starts before the world is built and is read after its block has closed, so
      // output from start-up and teardown is searched too.
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      std::string files;
      std::string log;
      {
        TapWorld tap(script, false, settings);
        // The world begins without consent, so agreeing here both starts the service and writes
        // the preference file that is searched.
        tap.agree();
        tap.idle();
        // Signs in on all roads, even where no login panel is loaded, because clickLogin then
        // calls the platform directly.
        tap.clickLogin();
        tap.idle();
        TapManager::OnLogout();
        tap.idle();
        // Log and files must be copied inside the block: the destructor ends the world and deletes
        // its data folder.
        log = tap.world->game().logText();
        files = filesUnder(tap.world->game().dataFolder());
      }
      const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
      for (const std::string& secret : {std::string(TapWorld::kClientToken), std::string(TapWorld::kClientId)}) {
        EXPECT_EQ(log.find(secret), std::string::npos);
        EXPECT_EQ(out.find(secret), std::string::npos);
        EXPECT_EQ(files.find(secret), std::string::npos);
      }
      EXPECT_NE(files.find("IsPrivacyAgree"), std::string::npos) << "the search read the preference file";
    }
  }
}

TEST(TapFlow, TheStandInScriptNamesWhatItCannotRead) {
  // In turn an unknown value, a code that is no number, an unknown key and an empty value.
  for (const char* bad : {"login=maybe", "code=abc", "colour=red", "account="}) {
    SCOPED_TRACE(bad);
    try {
      StandInTapScript::Parse(bad);
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      // The message must quote the entry at fault; its first four characters, such as "logi" or
      // "colo", are enough to recognise it.
      EXPECT_NE(std::string(e.what()).find(std::string(bad).substr(0, 4)), std::string::npos) << e.what();
    }
  }
  // Comma and semicolon both separate entries and blanks around them are ignored. "code.b2" sets a
  // code for that one account and leaves the general 1000 alone, and "worker" is a switch without
  // a value.
  const StandInTapScript s = StandInTapScript::Parse("account=a7; code=1000, code.b2=500 ,worker");
  EXPECT_EQ(s.account, StandInTapScript::Account::Present);
  EXPECT_EQ(s.unionId, "a7");
  EXPECT_EQ(s.complianceCode, 1000);
  EXPECT_EQ(s.codes.at("b2"), 500);
  EXPECT_TRUE(s.fromWorker);
}

// The whole start of a TapTap build, as a player meets it.
TEST(TapStart, FirstStartConsentThenSignInThenA500InALaterFrameShowsTheGameASecondStartGoesStraightToSignIn) {
  // Named by this test and not by TapWorld, because both worlds below must share it: the second
  // one finds the consent the first one stored.
  const auto data = std::filesystem::temp_directory_path() / ("emberark-tapstart-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  {
    TapWorld tap("account=none,login=ok,code=500", false, TapWorld::Settings(), data);
    tap.idle();
    EXPECT_TRUE(tap.panelShown("PrivacyPanel"));
    EXPECT_FALSE(tap.panelShown("LoginPanel"));
    EXPECT_FALSE(tap.gameShown());
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 0);

    tap.agree();  // scrolls the policy to its end and taps agree
    // Read before another frame runs: the consent is stored by the click itself.
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 1);
    tap.idle();
    EXPECT_FALSE(tap.panelShown("PrivacyPanel"));
    EXPECT_TRUE(tap.panelShown("LoginPanel"));

    tap.clickLogin();
    const std::uint64_t clickedIn = eng::Time::frameCount();
    std::uint64_t shownIn = 0;
    for (int i = 0; i < 20 && !shownIn; ++i) {
      tap.world->game().runFrame();
      if (tap.gameShown()) shownIn = eng::Time::frameCount();
    }
    // If the click falls in frame 10, frame 11 is too early and 12 is the first that passes, one
    // frame for each of the two answers. A game that never shows leaves 0 and fails here as well.
    EXPECT_GT(shownIn, clickedIn + 1) << "sign-in and check each answer in a later frame";
    EXPECT_FALSE(tap.panelShown("LoginPanel"));
  }
  {
    // No consent is written by the helper this time either, so it can only come from the
    // preferences the first world left in the folder.
    TapWorld tap("account=none", false, TapWorld::Settings(), data);
    EXPECT_FALSE(tap.panelLoaded("PrivacyPanel")) << "the stored consent agrees at once";
    tap.idle();
    EXPECT_TRUE(tap.panelShown("LoginPanel"));
    EXPECT_EQ(tap.service->calls().inits, 1);
  }
  // TapWorld deletes only a folder it made itself, so a folder passed in has to be removed here.
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace ember::test
