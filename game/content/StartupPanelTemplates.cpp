// StartupPanelTemplates: the four start-up panels' objects and their references.

#include "game/content/StartupPanelTemplates.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasText.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Palette.h"

#include "game/framework/MyLog.h"
#include "game/platform/DialoguePanel.h"
#include "game/platform/ExitPanel.h"
#include "game/platform/LinkOpener.h"
#include "game/platform/LoginPanel.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIMgr.h"

#include <string>

#ifndef EMBER_PRIVACY_URL
// Used only when the build passes no value. A value has to be a string literal, because
// ConsentLinkSettings initialises a std::string from it. PrivacyPolicyText repeats the macro's
// name as text for the log, so a rename has to reach it too.
#define EMBER_PRIVACY_URL ""
#endif
#ifndef EMBER_TERMS_URL
#define EMBER_TERMS_URL ""
#endif

namespace ember {

namespace {

// Opens with the full stop that ends the sentence PrivacyPolicyText builds around the two titles.
// The last paragraph quotes the captions of both buttons and mentions the bar on the right, so it
// has to change together with privacyPanel.
constexpr std::string_view kPolicyAfterLinks =
    "。\n\n"
    "一、我们保存的信息\n本游戏在你的设备上保存游戏进度、设置与是否同意本政策的记录。这些信息只留在你的设备上。\n\n"
    "二、账号与防沉迷\n在TapTap版本中，登录与防沉迷实名认证由TapTap提供。我们只接收认证结果，不保存你的身份信息。\n\n"
    "三、日志\n为排查问题，游戏会在设备的数据目录中保留最近几次运行的日志。日志不含你的账号信息。\n\n"
    "四、权限\n本游戏不读取通讯录、位置或相册。\n\n"
    "五、联系我们\n如对本政策有疑问，可通过游戏主菜单中的社区入口联系我们。\n\n"
    "拖动右侧进度条读完本政策后，点击“同意”开始游戏；点击“不同意”将退出游戏。";

// One title of the policy: a link when its address can be opened, plain text otherwise.
std::string TitleText(std::string_view title, const std::string& url, std::string_view setting) {
  if (LinkOpener::IsOpenable(url))
    return "<link=\"" + url + "\"><color=#8CFFA0>" + std::string(title) + "</color></link>";
  // An unset address is an ordinary log line, one that is set but cannot be opened is a warning.
  // The bare title is returned in both cases, so the sentence around it stays complete.
  if (url.empty())
    MyLog::Log("同意面板：", std::string(title), "没有设置地址（", std::string(setting), "），显示为普通文字");
  else
    MyLog::Warning("同意面板：", std::string(title), "的地址不是http或https地址（", std::string(setting),
                   "），显示为普通文字");
  return std::string(title);
}

}  // namespace

ConsentLinks& ConsentLinkSettings() {
  // Filled from the macros on the first call, then shared and writable through the reference.
  // privacyPanel puts the finished text into its label while building, so a change here reaches
  // only panels built afterwards.
  static ConsentLinks links{EMBER_PRIVACY_URL, EMBER_TERMS_URL};
  return links;
}

std::string PrivacyPolicyText(const ConsentLinks& links) {
  return "<b>隐私政策</b>\n欢迎登舰。开始之前，请阅读并同意" +
         TitleText("《隐私政策》", links.privacy, "EMBER_PRIVACY_URL") + "与" +
         TitleText("《用户协议》", links.terms, "EMBER_TERMS_URL") + std::string(kPolicyAfterLinks);
}

namespace {

using eng::Vec2;

eng::RectTransform* box(const std::string& name, eng::Object* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  eng::RectTransform* r = eng::RectTransform::create(name, parent);
  // With both anchors on one point the size is absolute and pos counts from that point of the
  // parent, y upwards: anchor {0.5, 1} with y -60 lies 60 below the top edge.
  r->setAnchors(anchor, anchor);
  r->setSizeDelta(size);
  r->setAnchoredPosition(pos);
  return r;
}

eng::RectTransform* stretched(const std::string& name, eng::Object* parent, float inset) {
  eng::RectTransform* r = eng::RectTransform::create(name, parent);
  // Anchored to opposite corners, the rect follows its parent's size. An inset of 3 pulls every
  // edge in by 3, so inside 1240 x 880 the child measures 1234 x 874.
  r->setAnchors({0, 0}, {1, 1});
  r->setOffsetMin({inset, inset});
  r->setOffsetMax({-inset, -inset});
  return r;
}

eng::CanvasImage* image(eng::RectTransform* r, eng::Color c, bool raycast = true) {
  auto* img = r->object().addComponent<eng::CanvasImage>();
  img->color = c;
  img->raycastTarget = raycast;
  return img;
}

eng::CanvasText* label(eng::RectTransform* r, std::string_view text, float size, eng::Color c,
                       eng::HAlign h = eng::HAlign::Center, eng::VAlign v = eng::VAlign::Middle) {
  auto* t = r->object().addComponent<eng::CanvasText>();
  t->text = std::string(text);
  t->size = size;
  t->color = c;
  t->align = h;
  t->verticalAlign = v;
  return t;
}

// The panel's root: fills the canvas, dims what is below and takes the pointer from it.
eng::Object* panelRoot(std::string_view name, eng::Object* parent) {
  eng::RectTransform* root = stretched(std::string(name), parent, 0);
  image(root, eng::Color{0, 0, 0, 0.7f});
  return &root->object();
}

// A framed window in the middle of the panel.
eng::Object* frame(eng::Object* root, Vec2 size) {
  eng::RectTransform* edge = box("Frame", root, {0.5f, 0.5f}, {0, 0}, size);
  image(edge, eng::Palette::mid);
  // Leaves a rim 3 wide in the edge's colour. It takes no pointer because the edge beneath already
  // does. Callers get the edge, not this object, so their positions count from the full window
  // size.
  image(stretched("Inner", &edge->object(), 3), eng::Palette::panel, false);
  return &edge->object();
}

eng::Button* button(const std::string& name, eng::Object* parent, Vec2 pos, std::string_view caption, bool primary) {
  eng::RectTransform* r = box(name, parent, {0.5f, 0}, pos, {360, 100});
  image(r, primary ? eng::Palette::bright : eng::Palette::dim);
  label(stretched("Label", &r->object(), 0), caption, 44, primary ? eng::Palette::background : eng::Palette::pale)
      ->bold = true;
  return r->object().addComponent<eng::Button>();
}

eng::Object* privacyPanel(eng::Object* parent) {
  eng::Object* root = panelRoot(PrivacyPanel::kTypeName, parent);
  eng::Object* window = frame(root, {1240, 880});
  label(box("Title", window, {0.5f, 1}, {0, -60}, {1000, 80}), "隐私政策与用户协议", 52, eng::Palette::pale)->bold =
      true;

  // Measured from the top of the 880 high window, with centred pivots: the title ends at 100, the
  // view runs from 150 to 710 and the buttons start at 740. A taller view soon meets the buttons.
  eng::RectTransform* viewRect = box("Scroll View", window, {0.5f, 1}, {0, -430}, {1120, 560});
  auto* view = viewRect->object().addComponent<eng::ScrollView>();
  image(viewRect, eng::Palette::background);
  // Covers 20 to 1040 of the view's 1120 width. The bar below covers 1078 to 1102 at the same
  // height, so the policy text stays clear of it.
  eng::RectTransform* viewport = box("Viewport", &viewRect->object(), {0, 1}, {530, -280}, {1020, 520});
  viewport->object().addComponent<eng::RectMask>();
  eng::RectTransform* content = eng::RectTransform::create("Content", &viewport->object());
  // As wide as the viewport and of no height yet. The pivot on the top edge makes a height set
  // later extend downwards, which keeps the policy's first line in place.
  content->setAnchors({0, 1}, {1, 1});
  content->setPivot({0.5f, 1});
  content->setSizeDelta({0, 0});
  eng::CanvasText* policy =
      label(stretched("Policy Text", &content->object(), 0), PrivacyPolicyText(ConsentLinkSettings()), 34,
            eng::Palette::pale, eng::HAlign::Left, eng::VAlign::Top);

  eng::RectTransform* track = box("Scrollbar", &viewRect->object(), {1, 1}, {-30, -280}, {24, 520});
  image(track, eng::Palette::dim);
  auto* bar = track->object().addComponent<eng::Scrollbar>();
  eng::RectTransform* handle = eng::RectTransform::create("Handle", &track->object());
  handle->setSizeDelta({0, 0});
  image(handle, eng::Palette::bright);
  bar->setHandle(handle);
  // 0 with the policy's start in view, 1 at its end: the end is what counts as read.
  bar->setDirection(eng::Scrollbar::Direction::TopToBottom);
  view->viewport = viewport;
  view->content = content;
  view->setVerticalScrollbar(bar);

  // The fields are set after addComponent returns, so nothing the component does while being added
  // can rely on them.
  auto* panel = root->addComponent<PrivacyPanel>();
  panel->agreeBtn = button("Agree", window, {220, 90}, "同意", true);
  panel->disagreeBtn = button("Disagree", window, {-220, 90}, "不同意", false);
  panel->text = policy;
  panel->scrollView = view;
  return root;
}

eng::Object* loginPanel(eng::Object* parent) {
  eng::Object* root = panelRoot(LoginPanel::kTypeName, parent);
  eng::Object* window = frame(root, {900, 520});
  label(box("Title", window, {0.5f, 1}, {0, -90}, {800, 80}), "登录", 56, eng::Palette::pale)->bold = true;
  label(box("Hint", window, {0.5f, 0.5f}, {0, 20}, {780, 120}), "请使用TapTap账号登录，并完成实名认证。", 36,
        eng::Palette::pale);
  // The right side of the assignment runs first, so the button object exists before LoginPanel is
  // added; the field itself is set last.
  root->addComponent<LoginPanel>()->button = button("Login Button", window, {0, 100}, "TapTap登录", true);
  return root;
}

eng::Object* exitPanel(eng::Object* parent) {
  eng::Object* root = panelRoot(ExitPanel::kTypeName, parent);
  eng::Object* window = frame(root, {1000, 560});
  label(box("Title", window, {0.5f, 1}, {0, -90}, {900, 80}), "健康游戏提示", 56, eng::Palette::pale)->bold = true;
  label(box("Notice", window, {0.5f, 0.5f}, {0, 20}, {880, 160}), "根据国家防沉迷规定，你当前的年龄无法进入游戏。", 36,
        eng::Palette::pale);
  root->addComponent<ExitPanel>()->button = button("Quit Button", window, {0, 100}, "退出游戏", true);
  return root;
}

eng::Object* dialoguePanel(eng::Object* parent) {
  eng::Object* root = panelRoot(DialoguePanel::kTypeName, parent);
  eng::Object* window = frame(root, {1000, 520});
  auto* panel = root->addComponent<DialoguePanel>();
  // The message comes from whoever shows the panel: GameMain::ShowTableError calls Show first and
  // then SetDialogue.
  panel->text = label(box("Text", window, {0.5f, 0.5f}, {0, 60}, {880, 260}), "", 36, eng::Palette::pale);
  panel->button = button("OK Button", window, {0, 90}, "确定", true);
  return root;
}

void add(std::string_view name, eng::Object* (*build)(eng::Object*)) {
  // No separator is inserted, so kPanelFolder has to end with its own slash. The name is the
  // panel's kTypeName, which panelRoot also gives to the root object.
  eng::Resources::registerTemplate(std::string(TestUIMgr::kPanelFolder) + std::string(name), build);
}

}  // namespace

void RegisterStartupPanelTemplates() {
  add(PrivacyPanel::kTypeName, privacyPanel);
  add(LoginPanel::kTypeName, loginPanel);
  add(ExitPanel::kTypeName, exitPanel);
  add(DialoguePanel::kTypeName, dialoguePanel);
}

}  // namespace ember
