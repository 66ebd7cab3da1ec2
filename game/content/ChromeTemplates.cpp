// ChromeTemplates: the tab column, the bottom panel, the message window, the lose overlay and the
// win flourish, read off the reactor and plugin-room designs (layout pixels, then world units).

#include "game/content/ChromeTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackHold.h"
#include "engine/feedback/FeedbackItem.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Tessellate.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ReactorViewTemplates.h"
#include "game/content/ScreenDrawing.h"
#include "game/run/RAM.h"
#include "game/screens/pages/EnterPageEventReciever.h"
#include "game/screens/pages/LosePage.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/pages/SimUI_PageMgr.h"
#include "game/screens/pages/WinPage.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/SimUI_TouchLayer.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace ember {

namespace {

namespace Palette = eng::Palette;

// Turns pixel measurements of a 1920x1080 design into scene objects whose drawing, touch areas and
// animations are wired together as they are built. RegisterChromeTemplates files the builders
// under template names and BuildChrome instantiates them by those names, so registration has to
// come first. A builder creates frames, texts or line icons, attaches feedback players that change
// them, and hands those players to the page, button or window component that is to play them.
// MakePageRoot supplies roots that its players shift between the origin and kOffstage. The sorting
// orders rank what is drawn on top across the separate builders.
constexpr float px(float pixels) { return pixels / kWorldPixelsPerUnit; }

// --- the look (layout pixels)
constexpr float kTabCenterX = 110;
constexpr float kTabFirstCenterY = 117;
// Tabs are 200 pixels high, so a pitch of 213 leaves a 13 pixel gap. The four centres fall at y
// 117, 330, 543 and 756.
constexpr float kTabPitch = 213;
constexpr eng::Vec2 kTabSize{184, 200};
constexpr float kTabIconRise = 27;   // icon centre above the tab's centre
constexpr float kTabLabelDrop = 50;  // label centre below it
constexpr float kLabelEm = 34;
constexpr float kCut = 14;
constexpr float kLine = 2;
constexpr float kIconLine = 4.5f;
// Used both when a tab is built and when setTabLook deselects it, so a deselected tab returns to
// exactly its first outline.
constexpr eng::Color kTabLine = Palette::mid.withAlpha(0.6f);
constexpr eng::Color kWindowLine = Palette::rgb(110, 160, 120);
constexpr eng::Color kWindowFill = Palette::rgb(4, 25, 10);
constexpr float kWindowTextMargin = 34;  // layout pixels between the message and the frame, above and below
constexpr eng::Color kVeil = Palette::background.withAlpha(0.86f);

// Sorting orders in the default layer: the reactor's frames and balls are below 10, the cursor at 200.
// The message window lies over the lose overlay: the lost run's story is read in it, a tap a text.
// They are also the orders of the two touch layers.
constexpr int kOrderChrome = 20;
// The bases stand ten apart to leave room for the offsets added inside each builder: the lose
// overlay uses 170 to 173 and the window 180 and 181. An offset of ten or more would run into the
// next group.
constexpr int kOrderWin = 160;
constexpr int kOrderLose = 170;
constexpr int kOrderWindow = 180;

// --- timings, seconds of scaled time
constexpr float kWindowOpenSeconds = 0.15f;
constexpr float kWindowCloseSeconds = 0.12f;
constexpr float kLoseInSeconds = 0.3f;
constexpr float kWinFlashSeconds = 1.6f;

eng::FrameRenderer* addFrame(eng::Object* object, eng::Vec2 sizePixels, eng::Color line, eng::Color fill, int order,
                             unsigned corners = eng::FrameRenderer::kBottomRight) {
  return draw::frame(object, sizePixels, line, fill, order, corners, kCut, kLine);
}

eng::TextRenderer* addText(eng::Object* parent, const char* name, std::string text, float emPixels, eng::Color color,
                           int order, eng::HAlign align = eng::HAlign::Center) {
  return draw::text(parent, name, std::move(text), emPixels, color, order, align);
}

// --- line icons, drawn in layout pixels around their centre (y up)

using Stroke = std::vector<eng::Vec2>;

// Scales the unit circle first and turns it second, so the turn tilts the ellipse's axes; the
// other order would stretch a circle that had merely been spun. Since y points up here, a positive
// turn is counterclockwise: the planet's ring, 42 by 11 at 12 degrees, rises to the right.
Stroke ellipse(eng::Vec2 c, float rx, float ry, float turnDegrees = 0) {
  const float turn = turnDegrees * std::numbers::pi_v<float> / 180;
  Stroke out;
  for (eng::Vec2 p : eng::tessellate::circle({0, 0}, 1, 48)) {
    const eng::Vec2 s{p.x * rx, p.y * ry};
    out.push_back(c +
                  eng::Vec2{s.x * std::cos(turn) - s.y * std::sin(turn), s.x * std::sin(turn) + s.y * std::cos(turn)});
  }
  // Repeats the first point so that the polyline closes. The hand-written outlines do the same
  // where they need to, as the plug body does by ending on its starting corner.
  out.push_back(out.front());
  return out;
}

// Points are offsets from the icon's centre, and one inner list is one unbroken line. The flask is
// the fallback: the lab page gets it, and so does any page name not tested above it, so a new tab
// needs its own branch here.
std::vector<Stroke> iconStrokes(std::string_view page) {
  if (page == RAM::NAVIGATIONPAGE)  // a ringed planet
    return {ellipse({0, 0}, 20, 20), ellipse({0, 0}, 42, 11, 12)};
  if (page == RAM::ENGINEERROOMPAGE)  // a plug
    return {{{-32, 27}, {4, 27}, {4, -27}, {-32, -27}, {-32, 27}},
            {{4, 12}, {20, 12}},
            {{4, -12}, {20, -12}},
            ellipse({36, 0}, 4, 4)};
  if (page == RAM::ENGINEROOMPAGE)  // an atom
    return {ellipse({0, 0}, 38, 15), ellipse({0, 0}, 15, 38), ellipse({0, 0}, 6, 6)};
  return {{{-8, 36}, {8, 36}},  // a flask
          {{-6, 36}, {-6, 10}, {-30, -34}, {30, -34}, {6, 10}, {6, 36}},
          {{-19, -14}, {19, -14}}};
}

// centrePx is an offset from the parent with y up, unlike the y-down positions that
// WorldAtLayoutPixel takes. Every stroke gets its own child object and renderer, and the renderers
// are returned so that the caller can recolour the icon later.
std::vector<eng::LineRenderer*> addIcon(eng::Object* parent, std::string_view page, eng::Vec2 centrePx,
                                        eng::Color color, int order) {
  eng::Object* icon = eng::createObject("Icon", parent);
  icon->setLocalPosition({px(centrePx.x), px(centrePx.y)});
  std::vector<eng::LineRenderer*> lines;
  for (const Stroke& stroke : iconStrokes(page)) {
    auto* line = eng::createObject("Stroke", icon)->addComponent<eng::LineRenderer>();
    for (eng::Vec2 p : stroke) line->points.push_back(eng::Vec3{px(p.x), px(p.y)});
    line->width = px(kIconLine);
    line->color = color;
    line->sortingOrder = order;
    lines.push_back(line);
  }
  return lines;
}

// --- page roots

void moveLocal(eng::FeedbackPlayer& player, eng::Object* target, eng::Vec3 to, float seconds) {
  auto& move = player.add<eng::FeedbackPosition>();
  move.target = target;
  move.space = eng::FeedbackPosition::Space::Local;
  move.destination = to;
  move.duration = seconds;
}

// --- the tab column

struct TabInfo {
  std::string_view page;
  const char* label;
};
// The position in this array is the position in the column, top to bottom. The page names also
// choose the icon and become each selector's target, and they should stay the same four as in
// GamePages, which decides where the column is in view.
constexpr TabInfo kTabs[] = {
    {RAM::NAVIGATIONPAGE, "舰桥"},
    {RAM::ENGINEERROOMPAGE, "配置"},
    {RAM::ENGINEROOMPAGE, "反应炉"},
    {RAM::LABPAGE, "实验室"},
};

// The selected tab is drawn filled, its icon and label cut out of the fill.
void setTabLook(eng::FrameRenderer* frame, eng::TextRenderer* label, const std::vector<eng::LineRenderer*>& icon,
                bool selected) {
  // Deselecting makes the fill transparent rather than removing it, so the same frame serves both
  // states.
  frame->fillColor = selected ? Palette::bright : Palette::background.withAlpha(0);
  frame->lineColor = selected ? Palette::bright : kTabLine;
  label->color = selected ? Palette::background : Palette::bright;
  label->bold = selected;
  for (auto* line : icon) line->color = selected ? Palette::background : Palette::bright;
}

// The frame, icon and label are built in the deselected look, and two feedback players then switch
// between the looks. Both players share one lambda, so every part a tab recolours has to be
// handled in setTabLook.
eng::Object* buildTab(eng::Object* parent, const TabInfo& info, int index) {
  eng::Object* root = eng::createObject("Tab_" + std::string(info.page), parent);
  root->setLocalPosition(WorldAtLayoutPixel(kTabCenterX, kTabFirstCenterY + kTabPitch * static_cast<float>(index)));
  auto* frame = addFrame(root, kTabSize, kTabLine, {0, 0, 0, 0}, kOrderChrome);
  auto icon = addIcon(root, info.page, {0, kTabIconRise}, Palette::bright, kOrderChrome + 1);
  auto* label = addText(root, "Label", info.label, kLabelEm, Palette::bright, kOrderChrome + 1);
  label->object().setLocalPosition({0, px(-kTabLabelDrop)});

  eng::Ref<eng::FrameRenderer> f = frame;
  eng::Ref<eng::TextRenderer> l = label;
  std::vector<eng::Ref<eng::LineRenderer>> lines(icon.begin(), icon.end());
  // The lambda outlives this function inside the feedback events, so it holds Ref handles and
  // tests them on every call instead of keeping the raw pointers. A missing frame or label cancels
  // the change, while a missing stroke is simply skipped.
  auto look = [f, l, lines](bool selected) {
    if (!f || !l) return;
    std::vector<eng::LineRenderer*> live;
    for (const auto& line : lines)
      if (line) live.push_back(line.get());
    setTabLook(f.get(), l.get(), live, selected);
  };
  auto* selected = root->addComponent<eng::FeedbackPlayer>("FBs_OnSelected");
  selected->add<eng::FeedbackEvent>([look] { look(true); });
  auto* deselect = root->addComponent<eng::FeedbackPlayer>("FBs_OnDeselect");
  deselect->add<eng::FeedbackEvent>([look] { look(false); });

  auto* tab = root->addComponent<SimUI_Button_TopRoomSelector>();
  tab->ToWhichPage = std::string(info.page);
  tab->_triggerSize = draw::sizePx(kTabSize);
  tab->FBs_OnSelected = selected;
  tab->FBs_OnDeselect = deselect;
  return root;
}

eng::Object* buildTabs(eng::Object* parent) {
  eng::Object* root = MakePageRoot("Tabs", parent, GamePages());
  // The bound has to match the length of kTabs.
  for (int i = 0; i < 4; ++i) buildTab(root, kTabs[i], i);
  // The main menu's tab: registered so code can select the page, never drawn or touched.
  eng::Object* menu = eng::createObject("Tab_" + std::string(RAM::MAINMENUPAGE), parent);
  // This object hangs from parent and not from the Tabs root, so the root's moves between the
  // origin and kOffstage leave it where it is.
  menu->setLocalPosition(kOffstage);
  auto* tab = menu->addComponent<SimUI_Button_TopRoomSelector>();
  tab->ToWhichPage = std::string(RAM::MAINMENUPAGE);
  tab->Pub_SetEnable(false);
  return root;
}

// --- the message window: the bottom panel's frame lit, the reactor icon, the text and the mark

// Shrinks a wrapped text, in steps, until it stands inside a height, so a long text keeps a margin
// to its frame; each new text starts again from the full size.
class FitTextHeight final : public eng::Component {
 public:
  eng::Ref<eng::TextRenderer> text;
  float fullSize = 0;   // world units per em
  float maxHeight = 0;  // world units

 protected:
  // Refits only when the string differs from the last one fitted; changing fullSize, maxHeight or
  // boxWidth alone has no effect until the text changes. The floor is tested before each step, so
  // the last step may pass it: after eight steps the size is about 0.61 of full, still above 0.6,
  // and a ninth brings it to about 0.57. A text that is too high even then keeps that size.
  void onLateUpdate() override {
    if (!text || text->text == _fitted) return;
    _fitted = text->text;
    text->size = fullSize;
    while (text->preferredHeight(text->boxWidth) > maxHeight && text->size > fullSize * kSmallest) text->size *= kStep;
  }

 private:
  static constexpr float kStep = 0.94f;
  static constexpr float kSmallest = 0.6f;
  std::string _fitted;
};

// Two objects share the work. Window, called look here, holds everything visible and is folded and
// switched off, while the root above it keeps the players, the button and WindowMgr, so hiding the
// window does not deactivate what has to show it again.
eng::Object* buildWindow(eng::Object* parent) {
  eng::Object* root = eng::createObject("WindowMgr", parent);
  root->setLocalPosition(WorldAtLayoutPixel(kBottomPanelCenterPx.x, kBottomPanelCenterPx.y));
  eng::Object* look = eng::createObject("Window", root);
  addFrame(look, kBottomPanelSizePx, kWindowLine, kWindowFill, kOrderWindow);
  // Offsets inside the window count from its centre, so the left edge is -731. The icon then sits
  // at -649, the divider at -570 and the text starts at -535; with its 1180 pixel box the text
  // ends at 645, short of the mark at 687.
  const float left = -kBottomPanelSizePx.x / 2;
  addIcon(look, RAM::ENGINEROOMPAGE, {left + 82, 1}, Palette::bright, kOrderWindow + 1);
  auto* divider = eng::createObject("Divider", look)->addComponent<eng::LineRenderer>();
  divider->points = {eng::Vec3{px(left + 161), px(73)}, eng::Vec3{px(left + 161), px(-73)}};
  divider->width = px(kLine);
  divider->color = Palette::dim;
  divider->sortingOrder = kOrderWindow + 1;
  auto* text = addText(look, "Content", "", kLabelEm, Palette::pale, kOrderWindow + 1, eng::HAlign::Left);
  text->object().setLocalPosition({px(left + 196), px(2)});
  text->boxWidth = px(1180);
  auto* fit = look->addComponent<FitTextHeight>();
  fit->text = text;
  // Takes the size addText has just given the text as the full size, so this must come before
  // anything shrinks it.
  fit->fullSize = text->size;
  // 194 minus two margins of 34 leaves 126 layout pixels for the text.
  fit->maxHeight = px(kBottomPanelSizePx.y - 2 * kWindowTextMargin);
  auto* mark = addText(look, "Mark", "▼", 24, Palette::pale, kOrderWindow + 1);
  mark->object().setLocalPosition({px(kBottomPanelSizePx.x / 2 - 44), px(-62)});

  // Before its first text the window is folded away and the bare panel shows.
  look->setLocalScale({1, 0, 1});
  // Matches the state in which the hide player leaves the window, so the first showing runs like
  // every later one.
  look->setActive(false);
  auto* show = root->addComponent<eng::FeedbackPlayer>("FBs_ShowWindow");
  // The object is switched on ahead of the unfolding, because scaling an inactive window would
  // show nothing.
  auto& on = show->add<eng::FeedbackSetActive>();
  on.target = look;
  on.active = true;
  auto& unfold = show->add<eng::FeedbackScale>();
  unfold.target = look;
  unfold.destination = {1, 1, 1};
  unfold.duration = kWindowOpenSeconds;
  auto* hide = root->addComponent<eng::FeedbackPlayer>("FBs_HideWindow");
  auto& fold = hide->add<eng::FeedbackScale>();
  fold.target = look;
  fold.destination = {1, 0, 1};
  fold.duration = kWindowCloseSeconds;
  // Keeps the switch-off behind the fold. Without it the window could vanish at once instead of
  // closing over 0.12 seconds.
  hide->add<eng::FeedbackHold>();
  auto& off = hide->add<eng::FeedbackSetActive>();  // a folded frame would still draw its outline
  off.target = look;
  off.active = false;

  // While it shows, the window takes the touch from the menu and the panel beneath it.
  auto* layer = look->addComponent<SimUI_TouchLayer>();
  layer->_triggerSize = draw::sizePx(kBottomPanelSizePx);
  layer->Order = kOrderWindow;
  // The window's button is attached to root, not to look, which carries the layer, so root is
  // named here.
  layer->Controls = root;

  auto* button = root->addComponent<SimUI_Button>();
  button->_triggerSize = draw::sizePx(kBottomPanelSizePx);
  auto* window = root->addComponent<WindowMgr>();
  window->Content = text;
  window->ClickButton = button;
  window->FBs_ShowWindow = show;
  window->FBs_HideWindow = hide;
  return root;
}

// --- the lose overlay: a veil over the screen, the statistics and the restart button

eng::Object* buildLosePage(eng::Object* parent) {
  eng::Object* root = eng::createObject("LosePage", parent);
  root->setLocalPosition(kOffstage);
  // Corner flags of 0 replace the default bottom-right cut, so the veil covers the screen to its
  // corners.
  addFrame(eng::createObject("Veil", root), {1920, 1080}, {0, 0, 0, 0}, kVeil, kOrderLose, 0);
  auto* layer = root->addComponent<SimUI_TouchLayer>();  // only the restart reacts under the veil
  layer->_triggerSize = draw::sizePx({1920, 1080});
  layer->Order = kOrderLose;
  eng::Object* panel = eng::createObject("Panel", root);
  panel->setLocalPosition(WorldAtLayoutPixel(960, 520));
  addFrame(panel, {760, 460}, Palette::bright, Palette::panel, kOrderLose + 1);
  auto* stats = addText(panel, "T_dis", "", kLabelEm, Palette::pale, kOrderLose + 2, eng::HAlign::Left);
  stats->object().setLocalPosition({px(-300), px(80)});

  eng::Object* restart = eng::createObject("BTN_Restart", panel);
  restart->setLocalPosition({0, px(-140)});
  auto* restartFrame = addFrame(restart, {320, 96}, Palette::bright, Palette::bright, kOrderLose + 2);
  addText(restart, "Label", "重新开始", 40, Palette::background, kOrderLose + 3)->bold = true;
  auto* button = restart->addComponent<SimUI_Button>();
  button->_triggerSize = draw::sizePx({320, 96});
  eng::Ref<eng::FrameRenderer> f = restartFrame;
  auto* enter = restart->addComponent<eng::FeedbackPlayer>("FBs_OnCursorEnter");
  enter->add<eng::FeedbackEvent>([f] {
    if (f) f->fillColor = Palette::pale;
  });
  auto* exit = restart->addComponent<eng::FeedbackPlayer>("FBs_OnCursorExit");
  // Restores the fill the button was built with; the two colours have to be changed together.
  exit->add<eng::FeedbackEvent>([f] {
    if (f) f->fillColor = Palette::bright;
  });
  button->FBs_OnCursorEnter = enter;
  button->FBs_OnCursorExit = exit;

  auto* lose = root->addComponent<eng::FeedbackPlayer>("FBs_Lose");
  // A move of zero seconds brings the whole overlay in from kOffstage in one jump; only the
  // panel's settling is animated.
  moveLocal(*lose, root, {0, 0, 0}, 0);
  auto& drop = lose->add<eng::FeedbackPosition>();  // the panel settles from a little above
  drop.target = panel;
  drop.space = eng::FeedbackPosition::Space::Local;
  drop.destination = WorldAtLayoutPixel(960, 520);
  drop.duration = kLoseInSeconds;
  // Replaces the resting place set above with the start of the drop: y 470 is 50 layout pixels
  // higher than the 520 where the move ends. It is set at build time, so the panel already waits
  // there when the player first runs.
  panel->setLocalPosition(WorldAtLayoutPixel(960, 470));

  auto* page = root->addComponent<LosePage>();
  page->BTN_Restart = button;
  page->T_dis = stats;
  page->FBs_Lose = lose;
  return root;
}

// Fades a frame's fill or its outline to an alpha (frames are not colour targets).
class FrameFade final : public eng::FeedbackItem {
 public:
  eng::Ref<eng::FrameRenderer> frame;
  bool fill = true;  // false: the outline
  float alpha = 0;
  float duration = 0;
  std::string_view kind() const override { return "frame fade"; }
  float length() const override { return duration; }

 protected:
  void begin(eng::FeedbackPlayer&) override {
    // The starting alpha is read when the fade begins, not when it is added. That lets a later
    // fade in the same player continue from wherever an earlier one left the frame.
    if (frame) _from = (fill ? frame->fillColor : frame->lineColor).a;
  }
  void apply(float progress) override {
    if (frame) (fill ? frame->fillColor : frame->lineColor).a = eng::lerp(_from, alpha, progress);
  }

 private:
  float _from = 0;
};

void fadeFrame(eng::FeedbackPlayer& player, eng::FrameRenderer* frame, float alpha, float seconds) {
  auto& fade = player.add<FrameFade>();
  fade.frame = frame;
  // Fill or outline is chosen once, from the frame's state when the fade is added: a visible fill
  // or a missing line width selects the fill. The ring has a transparent fill and a line, so its
  // outline fades.
  fade.fill = frame->fillColor.a > 0 || frame->lineWidth <= 0;
  fade.alpha = alpha;
  fade.duration = seconds;
}

// --- the win flourish: the screen flashes green and a frame sweeps out from the reactor

eng::Object* buildWinPage(eng::Object* parent) {
  eng::Object* root = eng::createObject("WinPage", parent);
  eng::Object* flash = eng::createObject("Flash", root);
  auto* fill = addFrame(flash, {1920, 1080}, {0, 0, 0, 0}, Palette::bright.withAlpha(0), kOrderWin, 0);
  eng::Object* ring = eng::createObject("Ring", root);
  ring->setLocalPosition(WorldAtLayoutPixel(655, 440));
  auto* ringFrame = addFrame(ring, {620, 620}, Palette::pale.withAlpha(0), {0, 0, 0, 0}, kOrderWin,
                             eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight);
  // Must be set before the fadeFrame calls below, which look at the line width to pick the
  // outline.
  ringFrame->lineWidth = px(6);

  auto* win = root->addComponent<eng::FeedbackPlayer>("FBs_Win");
  fadeFrame(*win, fill, 0.35f, 0.08f);
  fadeFrame(*win, ringFrame, 1, 0.08f);
  auto& grow = win->add<eng::FeedbackScale>();
  grow.target = ring;
  grow.destination = {2.4f, 2.4f, 1};
  grow.duration = kWinFlashSeconds;
  // Separates the two groups of fades. The ring's outline rises to 1 before this point and falls
  // to 0 after it; run together, both fades would write the same alpha.
  win->add<eng::FeedbackHold>();
  fadeFrame(*win, fill, 0, kWinFlashSeconds);
  fadeFrame(*win, ringFrame, 0, kWinFlashSeconds);
  win->add<eng::FeedbackHold>();
  eng::Ref<eng::Object> r = ring;
  // Puts the ring back to its built size so that the next win grows from 1 to 2.4 again. It comes
  // after the last hold, when the outline has faded to 0, so the jump back is not seen.
  win->add<eng::FeedbackEvent>([r] {
    if (r) r->setLocalScale({1, 1, 1});
  });

  root->addComponent<WinPage>()->FBs_Win = win;
  return root;
}

}  // namespace

// The main menu is left out, so roots made with this set move offstage there.
PageSet GamePages() {
  return {std::string(RAM::NAVIGATIONPAGE), std::string(RAM::ENGINEERROOMPAGE), std::string(RAM::ENGINEROOMPAGE),
          std::string(RAM::LABPAGE)};
}

// Shifts the origin to the screen's centre and flips y: (960, 540) becomes (0, 0), and (655, 440)
// becomes 305 pixels left and 100 up, both in world units. The builders use the result as a local
// position, which holds only while the parents above sit unscaled at the origin.
eng::Vec3 WorldAtLayoutPixel(float x, float y) { return {px(x - 960), px(540 - y), 0}; }

// Entering moves the root to the local origin, so children can be placed directly with
// WorldAtLayoutPixel. Both moves take zero seconds, and they shift the root without deactivating
// it, so components beneath it stay active while offstage.
eng::Object* MakePageRoot(std::string name, eng::Object* parent, PageSet pages) {
  eng::Object* root = eng::createObject(std::move(name), parent);
  auto* enter = root->addComponent<eng::FeedbackPlayer>("FBs_EnterPage");
  moveLocal(*enter, root, {0, 0, 0}, 0);
  auto* exit = root->addComponent<eng::FeedbackPlayer>("FBs_ExitPage");
  moveLocal(*exit, root, kOffstage, 0);
  auto* visibility = root->addComponent<EnterPageEventReciever>();
  visibility->PageNames = std::move(pages);
  visibility->FBs_EnterPage = enter;
  visibility->FBs_ExitPage = exit;
  return root;
}

void RegisterChromeTemplates() {
  eng::Resources::registerTemplate(std::string(kChromeTabs), buildTabs);
  eng::Resources::registerTemplate(std::string(kMessageWindow), buildWindow);
  eng::Resources::registerTemplate(std::string(kLosePageTemplate), buildLosePage);
  eng::Resources::registerTemplate(std::string(kWinPageTemplate), buildWinPage);
}

// Only the tabs and the bottom frame sit under page roots. The window, win page and lose overlay
// hang straight from simUI, so a page change does not carry them offstage. The window reuses the
// bottom frame's centre and size and therefore covers it exactly while open.
void BuildChrome(eng::Object* simUI) {
  simUI->addComponent<SimUI_PageMgr>();
  eng::Resources::instantiate(kChromeTabs, simUI);
  eng::Object* bottom = MakePageRoot("BottomPanel", simUI, GamePages());
  eng::Object* frame = eng::createObject("Frame", bottom);
  frame->setLocalPosition(WorldAtLayoutPixel(kBottomPanelCenterPx.x, kBottomPanelCenterPx.y));
  addFrame(frame, kBottomPanelSizePx, Palette::dim, {0, 0, 0, 0}, kOrderChrome);
  eng::Resources::instantiate(kMessageWindow, simUI);
  eng::Resources::instantiate(kWinPageTemplate, simUI);
  eng::Resources::instantiate(kLosePageTemplate, simUI);
}

}  // namespace ember
