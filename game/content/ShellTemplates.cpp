// ShellTemplates: the main menu, read off its design (layout pixels, then world units).

#include "game/content/ShellTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"

#include "game/content/ChromeTemplates.h"
#include "game/content/ScreenDrawing.h"
#include "game/flow/RunStart.h"
#include "game/platform/LinkOpener.h"
#include "game/run/RAM.h"
#include "game/screens/shell/MainMenuPage.h"
#include "game/screens/shell/QQGroupButton.h"
#include "game/screens/shell/VersionText.h"
#include "game/screens/story/HintMgr.h"
#include "game/screens/story/TutorialMgr.h"
#include "game/screens/story/TutorialToggle.h"
#include "game/ui/SimUI_Button.h"

#ifndef EMBER_COMMUNITY_GROUP
// The guard lets the build supply the value. It has to be a string literal, because it initialises
// a constexpr string_view below.
#define EMBER_COMMUNITY_GROUP ""
#endif

namespace ember {

namespace {

namespace Palette = eng::Palette;
using draw::px;

// The menu's layers are offsets from this: stars at 25, the planet at 28 to 30, button frames and
// titles at 30, labels at 31, the ship at 31 to 33. Changing an offset can put a label under its
// own fill.
constexpr int kOrder = 30;  // above the game pages' frames, below the message window
constexpr unsigned kTwoCuts = eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight;
constexpr std::string_view kCommunityGroup = EMBER_COMMUNITY_GROUP;

// A menu button: outlined, or filled with its label cut out; the outline brightens under the cursor.
SimUI_Button* button(eng::Object* parent, const char* name, const char* label, eng::Vec2 centre, eng::Vec2 size,
                     float em, bool filled, unsigned corners = kTwoCuts) {
  // The frame, the SimUI_Button and both cursor sequences share this root, while the label is a
  // child. The touch box uses the same size as the frame, so what is drawn is what takes the tap.
  eng::Object* root = draw::at(name, parent, centre);
  auto* f = draw::frame(root, size, filled ? Palette::pale : Palette::mid, filled ? Palette::bright : Palette::panel,
                        kOrder, corners, 22, filled ? 3 : 2.5f);
  auto* t = draw::text(root, "Label", label, em, filled ? Palette::background : Palette::bright, kOrder + 1);
  t->bold = filled;
  auto* b = root->addComponent<SimUI_Button>();
  b->_triggerSize = draw::sizePx(size);
  eng::Ref<eng::FrameRenderer> fr = f;
  // The resting colour is read back from the finished frame, so the exit sequence suits both kinds
  // of button: pale for a filled one, mid for an outlined one. The lambdas hold a Ref and test it,
  // as the frame may be gone when a sequence plays.
  const eng::Color rest = f->lineColor;
  auto* enter = root->addComponent<eng::FeedbackPlayer>("FBs_OnCursorEnter");
  enter->add<eng::FeedbackEvent>([fr] {
    if (fr) fr->lineColor = Palette::white;
  });
  auto* exit = root->addComponent<eng::FeedbackPlayer>("FBs_OnCursorExit");
  exit->add<eng::FeedbackEvent>([fr, rest] {
    if (fr) fr->lineColor = rest;
  });
  b->FBs_OnCursorEnter = enter;
  b->FBs_OnCursorExit = exit;
  return b;
}

void buildShip(eng::Object* parent) {
  // The points below are pixels relative to this spot with y down, so negative y is up. Moving the
  // ship means changing this position alone.
  eng::Object* ship = draw::at("Ship", parent, {1136, 318});
  const eng::Color hull = Palette::pale;
  // The hull, a long wedge climbing to the right, and the ring it passes through.
  draw::line(ship, "Hull", {{-202, 58}, {-212, 28}, {148, -78}, {202, -78}, {172, -56}, {-202, 58}}, 3, hull,
             kOrder + 2);
  // The body is one 18-pixel stroke along the hull's axis, not a filled shape. Its order is one
  // below the outline, which therefore covers its edges.
  auto* fill = draw::line(ship, "HullFill", {{-196, 40}, {160, -66}}, 18, Palette::dim, kOrder + 1);
  fill->color = Palette::dim.withAlpha(0.8f);
  // The turn of -22 degrees leans the tall ellipse's top to the left, across the hull's climb. It
  // is ordered above the hull, so the whole ring is drawn over it.
  draw::line(ship, "Ring", draw::ellipse({-6, -12}, 46, 132, -22), 7, hull, kOrder + 3, true);
  draw::line(ship, "Spine", {{-34, -118}, {24, 96}}, 2, Palette::bright, kOrder + 3);
  draw::line(ship, "Trail", {{-246, 40}, {-342, 70}}, 3, Palette::bright, kOrder + 2);
  draw::line(ship, "Trail", {{-236, 70}, {-392, 118}}, 3, Palette::bright, kOrder + 2);
}

eng::Object* buildMainMenu(eng::Object* parent) {
  eng::Object* root = MakePageRoot("MainMenuRoot", parent, {std::string(RAM::MAINMENUPAGE)});
  // The artwork and controls hang under this child, which stays at the root's origin. `at`
  // measures from the screen's centre, so shifting this object would shift each layout position
  // below it.
  eng::Object* look = eng::createObject("MainMenu", root);
  draw::starfield(draw::at("Sky", look, {960, 540}), {1920, 1080}, 220, 7u, kOrder - 5);
  // The radius of 471 around (1497, 765) reaches x = 1968 and y = 1236, past the 1920x1080 layout,
  // so the screen's right and bottom edges crop the planet on purpose of the layout.
  draw::wirePlanet(draw::at("World", look, {1497, 765}), 471, kOrder - 2);
  buildShip(look);

  auto* title =
      draw::text(draw::at("Title", look, {138, 228}), "Text", "衡烬者", 196, Palette::pale, kOrder, eng::HAlign::Left);
  title->bold = true;
  draw::text(draw::at("Subtitle", look, {141, 367}), "Text", "E M B E R   A R K", 46, Palette::bright, kOrder,
             eng::HAlign::Left);

  auto* start = button(look, "BTN_Start", "启航", {399, 529}, {521, 141}, 56, true);
  auto* quit = button(look, "BTN_Quit", "退出", {399, 683}, {521, 126}, 48, false);
  auto* community = button(look, "BTN_Community", "社区", {564, 806}, {191, 102}, 36, false);
  // The community button carries its own handler on the same object; the page below is handed just
  // the start and quit buttons.
  community->object().addComponent<QQGroupButton>()->GroupNumber = std::string(kCommunityGroup);
  // Without a group set at build time the button opens nothing: it looks it.
  draw::dimWhile(&community->object(), [] { return !LinkOpener::IsCommunityGroupNumber(kCommunityGroup); });

  // The story toggle: a box with a check mark and its label; the whole row takes the tap.
  eng::Object* toggleRoot = draw::at("TutorialToggle", look, {167, 806});
  draw::frame(toggleRoot, {50, 50}, Palette::bright, {0, 0, 0, 0}, kOrder, kTwoCuts, 8, 3);
  // The check mark has its own object, apart from the box, so that TutorialToggle can be given the
  // mark without the frame or the label.
  eng::Object* mark = eng::createObject("Check", toggleRoot);
  draw::line(mark, "Stroke", {{-13, 0}, {-4, 11}, {14, -12}}, 4, Palette::pale, kOrder + 1);
  auto* label = draw::text(toggleRoot, "Label", "剧情与教程", 38, Palette::bright, kOrder, eng::HAlign::Left);
  label->object().setLocalPosition(draw::localPx(48, 0));
  auto* toggleButton = toggleRoot->addComponent<SimUI_Button>();
  toggleButton->_triggerSize = draw::sizePx({270, 60});
  // The touch box is 270 pixels wide and centred 110 to the right of the check box, so it spans
  // -25 to 245: from the left edge of the 50-pixel box across the label, which starts at 48.
  toggleButton->_triggerCenter = {px(110), 0};
  auto* toggle = toggleRoot->addComponent<TutorialToggle>();
  toggle->_toggle = toggleButton;
  toggle->_checkMark = mark;

  auto* version =
      draw::text(draw::at("VersionText", look, {141, 1019}), "Text", "", 28, Palette::mid, kOrder, eng::HAlign::Left);
  version->object().addComponent<VersionText>()->_text = version;

  auto* page = root->addComponent<MainMenuPage>();
  page->StartButton = start;
  page->QuitButton = quit;
  // The page gets run starting as a callback taking the seed, so this builder is where the menu is
  // tied to RunStart.
  page->StartRun = [](std::uint32_t seed) { RunStart::StartRun(seed); };
  return root;
}

}  // namespace

// Registering stores the builder under its name and builds nothing yet. It has to happen before
// BuildMainMenu, which instantiates the template by that name.
void RegisterShellTemplates() { eng::Resources::registerTemplate(std::string(kMainMenuTemplate), buildMainMenu); }

void BuildMainMenu(eng::Object* simUI) {
  // The two managers are created without simUI as their parent, so they are not part of the menu's
  // tree. Each call creates a new pair along with a new menu, so call this once per scene.
  eng::createObject("TutorialMgr")->addComponent<TutorialMgr>();
  eng::createObject("HintMgr")->addComponent<HintMgr>();
  eng::Resources::instantiate(kMainMenuTemplate, simUI);
}

}  // namespace ember
