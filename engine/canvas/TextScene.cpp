// TextScene: world text on the left, the canvas elements on the right.

#include "engine/canvas/TextScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasText.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Palette.h"
#include "engine/text/TextRenderer.h"

#include <string>

namespace eng {

namespace {

// Builds a fixed showcase: buildWorld places world text and a framed number, then buildPanel,
// buildControls and buildScrollView hang their elements under one canvas. Small helpers create a
// rectangle (box, stretched) and put an image or a label on its object, and return the pointer so
// the caller can set what the helper leaves at its default. The canvas sections are placed by
// hand-computed offsets, so a changed height or position in one can make it overlap another.
constexpr const char* kPolicy =
    "<b>隐私政策</b>\n"
    "欢迎登舰。开始之前，请阅读<link=\"https://example.org/privacy\"><color=#8CFFA0>《隐私政策》</color></link>"
    "，了解我们如何保存你的进度与设置。";

// Twelve lines: at 32 units each they need 384, more than the 360 of the viewport, so there is
// something to scroll.
constexpr const char* kLog =
    "第1层：裂变 12 次，获能 36\n第2层：裂变 18 次，获能 54\n第3层：插件激活，能量溢出 120\n"
    "第4层：粒子散逸，场上粒子数 58\n第5层：连锁反应趋于平稳\n第6层：容器已满，等待跃迁\n"
    "第7层：Core stable, output nominal\n第8层：粒子重新聚集\n第9层：第二次连锁开始\n"
    "第10层：插件冷却中\n第11层：能量曲线回落\n第12层：记录结束";

TextRenderer* worldText(const std::string& name, Vec3 at, float size, const char* text, Color color) {
  Object* o = createObject(name);
  o->setLocalPosition(at);
  auto* t = o->addComponent<TextRenderer>();
  t->size = size;
  t->text = text;
  t->color = color;
  return t;
}

// Both anchors are the same point, so the size delta is the plain size, and the pivot {0, 1} makes
// pos the place of the top left corner. As y points up, a negative y goes down from the anchor:
// {60, -60} on anchor {0.5, 1} starts 60 right of the parent's centre line and 60 below its top.
RectTransform* box(const std::string& name, Object* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  RectTransform* r = RectTransform::create(name, parent);
  r->setAnchors(anchor, anchor);
  r->setPivot({0, 1});
  r->setSizeDelta(size);
  r->setAnchoredPosition(pos);
  return r;
}

CanvasImage* image(RectTransform* r, Color c) {
  auto* img = r->object().addComponent<CanvasImage>();
  img->color = c;
  return img;
}

CanvasText* label(RectTransform* r, const char* text, float size, Color c, HAlign h = HAlign::Left,
                  VAlign v = VAlign::Top) {
  auto* t = r->object().addComponent<CanvasText>();
  t->text = text;
  t->size = size;
  t->color = c;
  t->align = h;
  t->verticalAlign = v;
  return t;
}

// The anchors sit on the parent's corners, so the rectangle follows the parent's size. The max
// offset is negated because it too must point inward: inset 4 in a 64 square leaves 56.
RectTransform* stretched(const std::string& name, Object* parent, float inset) {
  RectTransform* r = RectTransform::create(name, parent);
  r->setAnchors({0, 0}, {1, 1});
  r->setOffsetMin({inset, inset});
  r->setOffsetMax({-inset, -inset});
  return r;
}

void buildWorld() {
  createObject("Main Camera")->addComponent<Camera>();
  auto* title = worldText("Title", {-8.6f, 4.7f}, 1.8f, "衡烬者", Palette::pale);
  title->bold = true;
  worldText("Subtitle", {-8.6f, 2.3f}, 0.5f, "EMBER ARK", Palette::bright);
  auto* readout = worldText("Readout", {-8.6f, 1.3f}, 0.44f,
                            "单次裂变获能：12\n插件激活次数：2/3\n裂变次数：48\n提取能量：636", Palette::pale);
  readout->sortingOrder = 1;
  auto* wrapped = worldText("Wrapped", {-8.6f, -1.6f}, 0.32f,
                            "反应堆的每一次裂变都会释放能量，插件把它们导入容器，直到连锁反应停止。", Palette::mid);
  wrapped->boxWidth = 7.2f;
  auto* frame = createObject("Number Frame")->addComponent<FrameRenderer>();
  frame->object().setLocalPosition({-5.0f, -3.9f});
  frame->size = {7.4f, 1.8f};
  frame->cut = 0.2f;
  // Shares the frame's position; centre and middle alignment keep the digits on that point
  // whatever their count.
  auto* number = worldText("Number", {-5.0f, -3.9f}, 1.4f, "1876", Palette::pale);
  number->align = HAlign::Center;
  number->verticalAlign = VAlign::Middle;
  number->bold = true;
}

void buildPanel(Object* canvas) {
  RectTransform* panel = box("Privacy Panel", canvas, {0.5f, 1}, {60, -60}, {820, 330});
  image(panel, Palette::panel);
  // Edge fills the panel and Inner, 3 units in, covers all but a rim, which reads as the border.
  // It needs Edge to be created before Inner.
  RectTransform* border = stretched("Edge", &panel->object(), 0);
  image(border, Palette::dim)->raycastTarget = false;
  RectTransform* inner = stretched("Inner", &panel->object(), 3);
  image(inner, Palette::panel)->raycastTarget = false;
  label(stretched("Policy Text", &panel->object(), 30), kPolicy, 34, Palette::pale);
}

void buildControls(Object* canvas) {
  // The panel ends 60 + 330 = 390 below the top, so 430 leaves a gap of 40. The button ends at
  // 540, and the scroll view starts at 600.
  RectTransform* button = box("Start Button", canvas, {0.5f, 1}, {60, -430}, {400, 110});
  image(button, Palette::bright);
  button->object().addComponent<Button>();
  label(stretched("Label", &button->object(), 0), "启航", 48, Palette::background, HAlign::Center, VAlign::Middle)
      ->bold = true;

  RectTransform* toggleBox = box("Tutorial Toggle", canvas, {0.5f, 1}, {520, -452}, {64, 64});
  image(toggleBox, Palette::mid);
  image(stretched("Back", &toggleBox->object(), 4), Palette::background);
  auto* toggle = toggleBox->object().addComponent<Toggle>();
  // Assigned after addComponent, so onCreate may already have run with no check mark. The picture
  // still agrees, because a Toggle starts on and a new image starts enabled.
  toggle->checkmark = image(stretched("Checkmark", &toggleBox->object(), 14), Palette::bright);
  // Anchored to the box's top right corner, so the text starts 20 beyond it. As a child of the
  // toggle, a click that hits it climbs to the toggle.
  label(box("Label", &toggleBox->object(), {1, 1}, {20, 0}, {300, 64}), "剧情与教程", 36, Palette::mid, HAlign::Left,
        VAlign::Middle);
}

void buildScrollView(Object* canvas) {
  RectTransform* root = box("Scroll View", canvas, {0.5f, 1}, {60, -600}, {820, 400});
  auto* view = root->object().addComponent<ScrollView>();
  image(root, Palette::panel);
  RectTransform* viewport = box("Viewport", &root->object(), {0, 1}, {20, -20}, {740, 360});
  viewport->object().addComponent<RectMask>();
  RectTransform* content = RectTransform::create("Content", &viewport->object());
  // Spans the viewport's width and hangs from its top edge; with the pivot at the top, the height
  // set below grows downward only.
  content->setAnchors({0, 1}, {1, 1});
  content->setPivot({0.5f, 1});
  content->setSizeDelta({0, 0});
  CanvasText* log = label(stretched("Log", &content->object(), 0), kLog, 32, Palette::pale);
  // Log is stretched over content, so giving content the text's preferred height sizes both.
  content->setSizeWithCurrentAnchors(Axis::Vertical, log->preferredHeight());

  // The viewport ends at 20 + 740 = 760 and the bar covers 780 to 800 of 820, which leaves 20 on
  // either side.
  RectTransform* barRect = box("Scrollbar", &root->object(), {1, 1}, {-40, -20}, {20, 360});
  image(barRect, Palette::dim);
  auto* bar = barRect->object().addComponent<Scrollbar>();
  RectTransform* handle = RectTransform::create("Handle", &barRect->object());
  // With no size of its own the handle is exactly the area between its anchors, which the
  // Scrollbar moves. It must be a child of barRect, since the bar takes the handle's parent as its
  // track.
  handle->setSizeDelta({0, 0});
  image(handle, Palette::bright);
  bar->setHandle(handle);
  view->viewport = viewport;
  view->content = content;
  view->setVerticalScrollbar(bar);
  view->setVerticalNormalizedPosition(0.5f);  // scrolled half way: the mask cuts lines at both edges
}

}  // namespace

void buildTextScene() {
  buildWorld();
  Canvas* canvas = Canvas::create("Canvas");
  buildPanel(&canvas->object());
  buildControls(&canvas->object());
  buildScrollView(&canvas->object());
}

}  // namespace eng
