// Platform layer and start-up panels: the adapter by platform kind, and panels by class name.

#include "tests/game/progression/ModelWorld.h"

#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include "game/platform/PlatformMgr.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIHelper.h"
#include "game/platform/TestUIMgr.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace ember::test {
namespace {

TEST(PlatformMgr, TheAdapterFollowsThePlatformKind) {
  struct Case {
    EPlatform kind;
    bool adapter;
    EPlatform recorded;
  };
  for (const Case& c :
       {Case{EPlatform::Default, true, EPlatform::Default}, Case{EPlatform::TapTap, true, EPlatform::TapTap},
        Case{EPlatform::Steam, false, EPlatform::Default}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ModelWorld world;
    PlatformMgr& platform = *Mgr::PlatformMgr();
    platform.platformType = c.kind;
    platform.Init();
    EXPECT_EQ(platform.Platform() != nullptr, c.adapter);
    EXPECT_EQ(RuntimeDataMgr::Instance()->Platform, c.recorded);
    platform.LoginTask();  // nothing to do for any of them yet, and no crash without an adapter
    EXPECT_EQ(platform.GetPlatformLanguage(), ELanguage::schinese);
  }
}

TEST(StartupPanels, TheConsentPanelWaitsUntilAgreedAndAgreesAtOnceLater) {
  ModelWorld world;
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 0);
  PrivacyPanel* panel = nullptr;
  ASSERT_TRUE(TestUIMgr::Instance()->TryGet("PrivacyPanel", panel));
  ASSERT_NE(panel, nullptr);
  panel->OnAgreeClick();  // not scrolled far enough: nothing
  EXPECT_EQ(Mgr::PlatformMgr()->Platform(), nullptr);
  panel->OnVerticalValueChange(0.8f);
  panel->OnAgreeClick();
  EXPECT_EQ(Mgr::PlatformMgr()->Platform(), nullptr) << "0.8 does not count as seen";
  panel->OnVerticalValueChange(0.81f);
  panel->OnAgreeClick();
  EXPECT_NE(Mgr::PlatformMgr()->Platform(), nullptr);
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 1);
  EXPECT_FALSE(TestUIMgr::Instance()->TryGet("PrivacyPanel", panel)) << "agreeing destroys the panel";

  // A later show with the consent stored agrees inside the show itself.
  TestUIHelper::Show<PrivacyPanel>();
  EXPECT_FALSE(TestUIMgr::Instance()->TryGet("PrivacyPanel", panel));
}

TEST(StartupPanels, AMissingTemplateIsReportedAndShowingTwiceLoadsOneCopy) {
  ModelWorld world;
  world.game().clearLog();
  TestUIMgr::Instance()->Show("ExitPanel");
  EXPECT_EQ(world.errorLines(), std::vector<std::string>{"没有找到ExitPanel的预制体，无法显示"});

  TestUIMgr::Instance()->Show("PrivacyPanel");
  TestUIMgr::Instance()->Show("PrivacyPanel");
  int copies = 0;
  for (const auto& o : world.game().world().objects())
    if (o->name() == "PrivacyPanel" && !o->pendingDestroy()) ++copies;
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(eng::find("PrivacyPanel")->parent(), eng::find("Canvas"));
}

}  // namespace
}  // namespace ember::test
