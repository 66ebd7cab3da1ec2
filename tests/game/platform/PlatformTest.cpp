// Platform layer and start-up panels: the adapter by platform kind, the consent over its stored
// value and the reading check, panels by class name, and the consent text's links.

#include "tests/game/progression/ModelWorld.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include "game/content/StartupPanelTemplates.h"
#include "game/platform/DialoguePanel.h"
#include "game/platform/LinkOpener.h"
#include "game/platform/LoginPanel.h"
#include "game/platform/PlatformMgr.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIHelper.h"
#include "game/platform/TestUIMgr.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

// Drives the start-up flow from the stored consent over the platform start to the game being
// shown, and the panels on the way. A default world has no stored consent, so the consent panel is
// waiting and the platform has not started; agreeing stores the value first and then starts the
// platform. Panels are looked up by class name through one manager, which gives null here when the
// panel is not up. Tests that need another start write the preference file or the link settings
// before they build the world.
PrivacyPanel* consentPanel() {
  PrivacyPanel* panel = nullptr;
  TestUIMgr::Instance()->TryGet(PrivacyPanel::kTypeName, panel);
  return panel;
}

// The game counts as shown when its UI root stands exactly at the origin; hidden means moved away,
// not switched off.
bool gameShown() { return eng::find("SimUI")->position() == eng::Vec3{0, 0, 0}; }

TEST(PlatformMgr, TheAdapterFollowsThePlatformKindAndKindsWithoutACheckShowTheGame) {
  struct Case {
    EPlatform kind;
    bool adapter;
    EPlatform recorded;
    bool shownNextFrame;
  };
  for (const Case& c : {Case{EPlatform::Default, true, EPlatform::Default, true},
                        Case{EPlatform::TapTap, true, EPlatform::TapTap, false},
                        Case{EPlatform::Steam, false, EPlatform::Default, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ModelWorld world;
    // Moved away first, so that a return to the origin can come just from the platform's start.
    eng::find("SimUI")->setPosition(eng::Vec3{0, 1000, 0});
    PlatformMgr& platform = *Mgr::PlatformMgr().As<PlatformMgr>();
    // Has to be set before Init, which chooses the adapter by it.
    platform.platformType = c.kind;
    platform.Init();
    EXPECT_EQ(platform.Platform() != nullptr, c.adapter);
    // Steam has no adapter here, and the recorded platform stays Default.
    EXPECT_EQ(RuntimeDataMgr::Instance()->Platform, c.recorded);
    EXPECT_FALSE(gameShown()) << "the show is queued for the bus pump";
    world.idle(1);
    EXPECT_EQ(gameShown(), c.shownNextFrame);
    // For TapTap the game may not show yet even after the frame has passed; the other two kinds
    // need no check.
    EXPECT_EQ(platform.GameMayShow(), c.kind != EPlatform::TapTap);
    EXPECT_EQ(platform.GetPlatformLanguage(), ELanguage::schinese);
  }
}

// Init is not called and no consent is stored, so there is no adapter. The calls must pass
// quietly, and the language falls back to schinese.
TEST(PlatformMgr, WithoutAnAdapterItsOperationsDoNothing) {
  ModelWorld world;
  PlatformMgr& platform = *Mgr::PlatformMgr().As<PlatformMgr>();
  platform.LoginTask();
  platform.LoginOut();
  platform.OpenStorePage();
  EXPECT_EQ(platform.Platform(), nullptr);
  EXPECT_EQ(platform.GetPlatformLanguage(), ELanguage::schinese);
}

// A scene start over a data folder holding the given consent (none: no preference file).
struct ConsentStart {
  explicit ConsentStart(std::optional<int> stored) {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("emberark-consent-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left, or "absent" would find an old
    // value.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // world reads it.
    if (stored) std::ofstream(folder / "prefs.json") << "{\"IsPrivacyAgree\": " << *stored << "}\n";
    world.emplace(TableTexts::traceTables(), GameSceneSettings{}, true, folder);
  }
  ~ConsentStart() {
    // The world goes before its data folder does, so nothing of it is still using the folder when
    // that is removed.
    world.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  // Optional, so that it can be built in the constructor's body, after the preference file is
  // written.
  std::optional<ModelWorld> world;
};

TEST(Consent, TheStoredValueDecidesWhetherThePanelWaits) {
  struct Case {
    std::optional<int> stored;
    bool waits;
    int after;
  };
  // Just the value 1 counts as consent. A 7 leaves the panel waiting and is not rewritten, and an
  // absent value reads as 0.
  for (const Case& c : {Case{std::nullopt, true, 0}, Case{0, true, 0}, Case{1, false, 1}, Case{7, true, 7}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    ConsentStart start(c.stored);
    EXPECT_EQ(consentPanel() != nullptr, c.waits);
    EXPECT_EQ(Mgr::PlatformMgr().As<PlatformMgr>()->Platform() != nullptr, !c.waits) << "agreeing starts the platform";
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), c.after);
    eng::Prefs::reload();  // as a restart reads it
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), c.after);
  }
}

TEST(Consent, TheScrollbarRunsTopToBottomAndOnlyAValuePast08CountsAsRead) {
  {
    ModelWorld world;
    world.idle(2);  // laid out
    PrivacyPanel* panel = consentPanel();
    ASSERT_NE(panel, nullptr);
    eng::Scrollbar* bar = panel->scrollView->verticalScrollbar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->direction(), eng::Scrollbar::Direction::TopToBottom);
    EXPECT_FALSE(panel->IsSeen()) << "the policy is taller than its view";
    EXPECT_LT(bar->value(), 0.01f) << "the policy's start is in view at first";
    // The two scales run against each other: vertical position 0 is the end of the text, where the
    // bar stands near 1.
    panel->scrollView->setVerticalNormalizedPosition(0);  // its end in view
    EXPECT_GT(bar->value(), 0.99f);
    EXPECT_TRUE(panel->IsSeen());
  }

  struct Case {
    float value;
    bool seen;
  };
  // The limit itself is not enough: 0.8 leaves the policy unread, 0.81 counts as read.
  for (const Case& c : {Case{0.5f, false}, Case{0.8f, false}, Case{0.81f, true}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.value);
    ModelWorld fresh;
    PrivacyPanel* p = consentPanel();
    p->scrollView->verticalScrollbar()->setValue(c.value);
    // The click is accepted just when the policy was read: then the panel closes and 1 is stored.
    // Otherwise the panel stays and the value reads 0.
    p->agreeBtn->click();
    EXPECT_EQ(consentPanel() == nullptr, c.seen);
    EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), c.seen ? 1 : 0);
    p = consentPanel();
    if (p) p->scrollView->verticalScrollbar()->setValue(0.2f);  // going back up never clears it
  }
}

TEST(Consent, APolicyThatFitsItsViewCountsAsRead) {
  ModelWorld world;
  world.idle(2);
  PrivacyPanel* panel = consentPanel();
  ASSERT_NE(panel, nullptr);
  panel->text->text = "短文本";
  // Shown again by hand, so that the panel judges the short text and not the policy it opened
  // with.
  panel->OnShow();
  EXPECT_TRUE(panel->IsSeen());
}

TEST(Consent, AgreeingBeforeReadingShowsOneDialogueWithOnlyItsOwnListener) {
  ModelWorld world;
  PrivacyPanel* panel = consentPanel();
  ASSERT_NE(panel, nullptr);
  panel->agreeBtn->click();
  // Lets a frame pass between the clicks, so the second one meets a dialogue that is already up.
  world.idle(1);
  panel->agreeBtn->click();
  DialoguePanel* dialogue = nullptr;
  ASSERT_TRUE(TestUIHelper::TryGet(dialogue));
  EXPECT_EQ(dialogue->text->text, "请拖动右侧进度条，查看隐私政策");
  // The second click shows the same dialogue again; a count of 2 would mean that each show adds
  // another listener.
  EXPECT_EQ(dialogue->button->onClick.listenerCount(), 1u);
  int copies = 0;
  // A destroyed object can still be in the world's list until its removal, so those marked for
  // destruction are not counted.
  for (const auto& o : world.game().world().objects())
    if (o->name() == "DialoguePanel" && !o->pendingDestroy()) ++copies;
  EXPECT_EQ(copies, 1);
  EXPECT_NE(consentPanel(), nullptr) << "the consent panel stays";

  dialogue->button->click();  // hides, which destroys it
  EXPECT_FALSE(TestUIHelper::TryGet(dialogue));
}

TEST(Consent, DisagreeingQuits) {
  ModelWorld world;
  consentPanel()->disagreeBtn->click();
  // The test backend counts the request to quit, which lets the test go on and read it.
  EXPECT_EQ(world.game().backend().quitCount(), 1);
}

// Scans the policy text for the screen point of each link it shows.
std::vector<std::pair<eng::Vec2, std::string>> linkPoints(const eng::CanvasText& text) {
  std::vector<std::pair<eng::Vec2, std::string>> out;
  const eng::Rect r = text.rectTransform().screenRect();
  // Screen y grows upwards, so the scan starts at the top edge and covers at most the upper 200
  // units. With y 0 and height 500 the rows run from 498 down to 306 in steps of 6. Neighbouring
  // hits on the same link are merged into the first point; a link met again after another one is
  // listed again.
  for (float y = r.y + r.h - 2; y > r.y && y > r.y + r.h - 200; y -= 6)
    for (float x = r.x + 2; x < r.x + r.w; x += 6)
      if (auto link = text.linkAt({x, y}); link && (out.empty() || out.back().second != *link))
        out.push_back({{x, y}, *link});
  return out;
}

// The build's link settings for one test, put back after it.
struct ScopedConsentLinks {
  // Initialised before the constructor's body overwrites the settings, so it holds the earlier
  // values for the destructor.
  ember::ConsentLinks saved = ember::ConsentLinkSettings();
  explicit ScopedConsentLinks(ember::ConsentLinks links) { ember::ConsentLinkSettings() = std::move(links); }
  ~ScopedConsentLinks() { ember::ConsentLinkSettings() = saved; }
};

TEST(Consent, AClickOnALinkOpensItsAddressAndOnlyHttpAddressesAreOpened) {
  // Set before the world is built, because the consent panel is already up when the world stands
  // and its text depends on these addresses.
  const ScopedConsentLinks links({"https://example.org/emberark/privacy", "https://example.org/emberark/terms"});
  ModelWorld world;
  world.idle(2);
  Strings opened;
  // Takes the place of the real opener, so an address is noted here and no browser starts.
  LinkOpener::SetOpener([&](const std::string& url) { opened.push_back(url); });
  PrivacyPanel* panel = consentPanel();
  ASSERT_NE(panel, nullptr);
  const auto points = linkPoints(*panel->text);
  ASSERT_FALSE(points.empty());
  panel->onPointerClick(eng::PointerEvent{.position = points.front().first});
  panel->onPointerClick(eng::PointerEvent{.position = {1, 1}});  // no link there
  // Compares the whole list, which covers both clicks: the first opens the privacy address, the
  // one at (1, 1) adds nothing.
  EXPECT_EQ(opened, Strings{"https://example.org/emberark/privacy"});

  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c :
       {Case{"https://example.org/a?b=c", true}, Case{"HTTP://example.org", true}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"https:///path", false},
        Case{"https://example.org/a b", false}, Case{"https://example.org/\";rm -rf ~", false},
        Case{"https://example.org/\n", false}, Case{"", false}}) {
    SCOPED_TRACE(c.url);
    opened.clear();
    EXPECT_EQ(LinkOpener::Open(c.url), c.opens);
    // A refused address must not reach the opener at all; the false result alone would not show
    // that.
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
  // The installed opener refers to a local of this test, so it is taken out before that local
  // ends.
  LinkOpener::SetOpener(nullptr);

  // Digits alone are accepted, and at least five of them: "12345" passes, "1234" does not.
  for (const auto& [number, ok] : std::vector<std::pair<std::string, bool>>{
           {"123456789", true}, {"12345", true}, {"1234", false}, {"12345a", false}, {"123 456", false}, {"", false}}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(LinkOpener::IsCommunityGroupNumber(number), ok);
  }
}

// Unset, an address leaves its title plain and says so; one that is not http(s) is refused too.
TEST(Consent, ATitleWithoutAnOpenableAddressIsPlainTextAndLogged) {
  // One title for each reason: the first address is not set, the second is set but has a scheme
  // that is refused.
  const ScopedConsentLinks links({"", "javascript:alert(1)"});
  ModelWorld world;
  world.idle(2);
  PrivacyPanel* panel = consentPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(linkPoints(*panel->text).empty());
  // Looks for the tag in the text itself, while the scan above covers just the upper part of the
  // view.
  EXPECT_EQ(panel->text->text.find("<link"), std::string::npos);
  EXPECT_NE(panel->text->text.find("《隐私政策》"), std::string::npos);
  EXPECT_NE(panel->text->text.find("《用户协议》"), std::string::npos);
  bool unsetSaid = false, refusedSaid = false;
  // The two reasons have different log lines, and each must appear somewhere in the history; their
  // order does not matter.
  for (const eng::LogEntry& e : eng::Log::history()) {
    unsetSaid |= e.text.find("《隐私政策》没有设置地址（EMBER_PRIVACY_URL）") != std::string::npos;
    refusedSaid |= e.text.find("《用户协议》的地址不是http或https地址") != std::string::npos;
  }
  EXPECT_TRUE(unsetSaid);
  EXPECT_TRUE(refusedSaid);
}

TEST(Consent, TheConsentIsStoredBeforeThePlatformStarts) {
  ModelWorld world;
  std::optional<int> storedWhenStarted;
  // Reads the preference at the moment the platform logs the start of its initialisation. A start
  // before the store would give 0, and no start at all would leave the value unset.
  const int listener = eng::Log::addListener([&](const std::string& text, const std::string&, eng::LogKind) {
    if (text.find("开始初始化") != std::string::npos) storedWhenStarted = eng::Prefs::getInt("IsPrivacyAgree");
  });
  // Agreeing starts the platform at once, so the kind has to be chosen before it.
  Mgr::PlatformMgr().As<PlatformMgr>()->platformType = EPlatform::TapTap;
  consentPanel()->Agree();
  // The listener writes to a local of this test and must not outlive it.
  eng::Log::removeListener(listener);
  EXPECT_EQ(storedWhenStarted, 1);
}

TEST(StartupPanels, AMissingTemplateOrPanelComponentIsReportedAndNothingIsCached) {
  ModelWorld world;
  // Drops the lines of the world's own start, so that the comparison covers just this one request.
  world.game().clearLog();
  TestUIMgr::Instance()->Show("NoSuchPanel");
  EXPECT_EQ(world.errorLines(), Strings{"没有找到NoSuchPanel的预制体，无法显示"});

  // This template loads, but its object carries no panel component. That is a different failure
  // from a missing template and has its own line.
  eng::Resources::registerTemplate("Prefab/TestUI/BarePanel",
                                   [](eng::Object* parent) { return eng::createObject("BarePanel", parent); });
  world.game().clearLog();
  TestUIMgr::Instance()->Show("BarePanel");
  EXPECT_EQ(world.errorLines(), Strings{"Prefab/TestUI/BarePanel没有面板组件，无法显示"});
  TestBasePanel* panel = nullptr;
  // The failed show must leave no entry under the name, or a later lookup would find a panel that
  // does not exist.
  EXPECT_FALSE(TestUIMgr::Instance()->TryGet("BarePanel", panel));
}

TEST(StartupPanels, ShowingTwiceLoadsOneCopyUnderTheCanvasFillingIt) {
  ModelWorld world;
  TestUIHelper::Show<LoginPanel>();
  TestUIHelper::Hide<LoginPanel>();
  TestUIHelper::Show<LoginPanel>();
  int copies = 0;
  for (const auto& o : world.game().world().objects())
    if (o->name() == "LoginPanel" && !o->pendingDestroy()) ++copies;
  EXPECT_EQ(copies, 1);
  eng::Object* login = eng::find("LoginPanel");
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->parent(), eng::find("Canvas"));
  auto* rect = login->getComponent<eng::RectTransform>();
  // Zero offsets on both corners put the panel's edges exactly on its anchors, with no margin left
  // from the template.
  EXPECT_EQ(rect->offsetMin(), (eng::Vec2{0, 0}));
  EXPECT_EQ(rect->offsetMax(), (eng::Vec2{0, 0}));
}

// The manager is an on-demand scene singleton: a second one made while it lives removes its own
// object without subscribing, so a request is still served once.
TEST(StartupPanels, ASecondManagerRemovesItsOwnObjectAndRequestsAreServedOnce) {
  ModelWorld world;
  TestUIMgr* first = TestUIMgr::Instance();
  eng::Object* second = eng::createObject("second");
  second->addComponent<TestUIMgr>();
  // Marked while the component is being added, before a frame passes; the object itself goes with
  // the frame run further down.
  EXPECT_TRUE(second->pendingDestroy());
  EXPECT_EQ(TestUIMgr::Instance(), first);
  TestUIHelper::Show<LoginPanel>();
  int copies = 0;
  // Counts objects marked for destruction too, so a request served twice would show as 2 even if
  // one copy were on its way out.
  for (const auto& o : world.game().world().objects()) copies += o->name() == "LoginPanel";
  EXPECT_EQ(copies, 1);
  world.idle(1);
  EXPECT_EQ(eng::find("second"), nullptr);
  EXPECT_EQ(first->object().name(), "TestUIMgr");
}

TEST(StartupPanels, TryGetIsFalseForAPanelOfAnotherType) {
  ModelWorld world;
  LoginPanel* login = nullptr;
  // The name is registered, as the consent panel is up, but its type does not fit the pointer. The
  // lookup fails and leaves the pointer null; the same name with the right type succeeds below.
  EXPECT_FALSE(TestUIMgr::Instance()->TryGet(PrivacyPanel::kTypeName, login));
  EXPECT_EQ(login, nullptr);
  PrivacyPanel* privacy = nullptr;
  EXPECT_TRUE(TestUIMgr::Instance()->TryGet(PrivacyPanel::kTypeName, privacy));
}

}  // namespace
}  // namespace ember::test
