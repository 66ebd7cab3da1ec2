// The package-query permission over a fake Android bridge, the process that runs permissions, and
// the developers' sign-out hook.

#include "tests/game/platform/TapWorld.h"

#include "engine/test/TestGame.h"

#include "game/platform/AppJumpPermission.h"
#include "game/platform/IAndroidBridge.h"
#include "game/platform/Test_SDK.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

// Records the calls that the permission code makes to the Android bridge and answers them with
// values the test sets. A guard installs the fake for one scope and takes it out again, so the
// tests can compare the exact order of version query, permission query and request, with the log
// beside it. The last test leaves the bridge aside and signs out through a world with a platform
// service, watching which panel is shown.
class FakeBridge final : public IAndroidBridge {
 public:
  // The lowest API level at which the permission is asked for; 29 stops after the version query.
  int api = 30;
  bool granted = false;
  bool hasThrows = false;
  Strings calls;
  int GetStaticInt(std::string_view className, std::string_view field) override {
    calls.push_back("get " + std::string(className) + "." + std::string(field));
    return api;
  }
  bool HasUserAuthorizedPermission(std::string_view permission) override {
    // Recorded before the throw, so a failing query still appears in the calls and the test can
    // see that no request followed it.
    calls.push_back("has " + std::string(permission));
    if (hasThrows) throw std::runtime_error("bridge broke");
    return granted;
  }
  void RequestUserPermission(std::string_view permission) override {
    calls.push_back("request " + std::string(permission));
  }
};

struct BridgeInstalled {
  BridgeInstalled() : fake(std::make_shared<FakeBridge>()) { IAndroidBridge::SetBridge(fake); }
  // Uninstalls the fake, so that a later test in the same process finds no bridge; the test of the
  // missing bridge relies on this.
  ~BridgeInstalled() { IAndroidBridge::SetBridge(nullptr); }
  std::shared_ptr<FakeBridge> fake;
};

TEST(AppJumpPermission, AsksOnlyFromAndroid11AndOnlyWhenNotGranted) {
  const std::string get = "get android.os.Build$VERSION.SDK_INT";
  const std::string has = "has android.permission.QUERY_ALL_PACKAGES";
  const std::string request = "request android.permission.QUERY_ALL_PACKAGES";
  struct Case {
    const char* name;
    int api;
    bool granted, hasThrows;
    Strings calls;
    std::string logged;
  };
  // API 29 ends after one call. From 30 on the grant is queried, and the request follows just when
  // the answer is no. An exception from the query ends the sequence and becomes an error line.
  for (const Case& c : {Case{"API 29", 29, false, false, {get}, ""},
                        Case{"API 30, granted", 30, true, false, {get, has}, "Log: Already has permission\n"},
                        Case{"API 30, not granted", 30, false, false, {get, has, request}, ""},
                        Case{"API 33, the bridge fails",
                             33,
                             false,
                             true,
                             {get, has},
                             "Error: Error requesting permission: bridge broke\n"}}) {
    SCOPED_TRACE(c.name);
    // A new game per case gives an empty log, so the log text can be compared as a whole.
    eng::test::Game game;
    BridgeInstalled bridge;
    bridge.fake->api = c.api;
    bridge.fake->granted = c.granted;
    bridge.fake->hasThrows = c.hasThrows;
    AppJumpPermission().RequestPermission();
    EXPECT_EQ(bridge.fake->calls, c.calls);
    EXPECT_EQ(game.logText(), c.logged);
  }
}

TEST(AppJumpPermission, WithoutABridgeTheVersionQueryFails) {
  // Without a bridge the exception reaches the caller of the version check, unlike the failed
  // grant query above, which ends in the log.
  EXPECT_THROW(AppJumpPermission::CheckAndroidVersion(30), std::runtime_error);
}

TEST(RequestPermissionProcess, RunsEveryEntryInOrderAndHasNoFurtherSteps) {
  BridgeInstalled bridge;
  // Below 30 each permission makes exactly one bridge call, so the number of calls equals the
  // number of entries run.
  bridge.fake->api = 29;
  std::vector<std::shared_ptr<IPermission>> list;
  RequestPermissionProcess process(list);
  // An empty list is a valid process: it returns false and touches no bridge.
  EXPECT_FALSE(process.ProcessAsync());
  EXPECT_TRUE(bridge.fake->calls.empty());
  list.push_back(std::make_shared<AppJumpPermission>());  // the process sees the list itself
  list.push_back(std::make_shared<AppJumpPermission>());
  EXPECT_FALSE(process.ProcessAsync());
  EXPECT_EQ(bridge.fake->calls.size(), 2u);
}

TEST(Test_SDK, LogoutSignsOutThroughThePlatformAndTheLoginPanelComesBack) {
  TapWorld tap("account=p1,code=500");
  tap.idle();
  // The sign-out can just be seen from a signed-in state, so the game must be showing before it.
  ASSERT_TRUE(tap.gameShown());
  Test_SDK sdk;
  IEditorTest& hook = sdk;  // an editor test hook whose listener hooks do nothing
  hook.AddListener();
  hook.RemoveListener();
  // The two listener hooks above leave no trace; the single logout counted below comes from this
  // call.
  sdk.Logout();
  EXPECT_EQ(tap.service->calls().logouts, 1);
  EXPECT_TRUE(tap.panelShown("LoginPanel"));
  EXPECT_FALSE(tap.gameShown());
}

}  // namespace
}  // namespace ember::test
