// ReactorPanelTemplates: the readout panels, the energy bar and the start button, placed and
// coloured as the reactor design draws them (layout pixels, 1920x1080, y down).

#include "game/content/ReactorPanelTemplates.h"

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackHold.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ReactorViewTemplates.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/reactor/BallsGenerator.h"
#include "game/screens/reactor/Electric.h"
#include "game/screens/reactor/JumpingNumber.h"
#include "game/screens/reactor/Module_DataDisplay.h"
#include "game/screens/reactor/Module_FissionDataDisplay.h"
#include "game/screens/reactor/SimUI_Button_StartLinkButton.h"
#include "game/screens/reactor/SimUI_EnergyBar.h"
#include "game/ui/SegmentStrip.h"

#include <limits>
#include <string>

namespace ember {

namespace {

namespace Palette = eng::Palette;

// Layout pixels to world units: the main camera centres the 1920x1080 layout on the origin.
constexpr float px(float pixels) { return pixels / kWorldPixelsPerUnit; }
constexpr eng::Vec3 at(float x, float y) { return {px(x - 960.0f), px(540.0f - y), 0}; }
constexpr eng::Vec2 box(float w, float h) { return {px(w), px(h)}; }

// --- the look, read off the reactor and plugin-room designs
constexpr float kLine = 3;       // pixels: panel outlines
constexpr float kPanelCut = 14;  // pixels cut off a panel's top-left and bottom-right corners
constexpr eng::Color kPanelFill = Palette::rgb(2, 15, 6);
constexpr eng::Color kPanelLine = Palette::mid;
constexpr eng::Color kLabel = Palette::bright;
constexpr eng::Color kFigure = Palette::rgb(184, 255, 196);  // numbers and readout lines, lighter than pale
constexpr eng::Color kDarkText = Palette::background;

// Energy bar: a frame holding 27 segments, the lightning mark left of it, the number right.
constexpr eng::Vec3 kEnergyBarCentre = at(1447.5f, 55.5f);
constexpr eng::Vec2 kEnergyFrame = box(565, 62);
constexpr int kEnergySegments = 27;
constexpr float kEnergyPitch = 20;  // pixels
constexpr eng::Vec2 kEnergySegment = box(14, 38);
constexpr float kEnergyNumberRight = 1900;
constexpr float kEnergyNumberSize = 54;

// Right side of the reactor page.
constexpr eng::Vec3 kLayerPanelCentre = at(1405, 265);
constexpr eng::Vec2 kLayerPanel = box(611, 291);
constexpr eng::Vec3 kReadoutPanelCentre = at(1405, 640.5f);
constexpr eng::Vec2 kReadoutPanel = box(611, 430);
constexpr eng::Vec3 kContainerPanelCentre = at(1815, 487.5f);
constexpr eng::Vec2 kContainerPanel = box(171, 735);
constexpr float kLabelSize = 28;
constexpr float kLayerNumberSize = 200;
constexpr float kReadoutSize = 42;
constexpr float kReadoutSpacing = 1.245f;  // the design's 76-pixel line pitch
constexpr int kContainerSegments = 18;
constexpr float kContainerPitch = 31;
constexpr eng::Vec2 kContainerSegment = box(106, 23);
constexpr eng::Vec3 kContainerStripCentre = at(1815, 479.5f);
constexpr float kContainerNumberSize = 52;

// Bottom panel: the travel readout left, the start button right.
constexpr float kTravelSize = 35;
constexpr float kTravelSpacing = 1.18f;
constexpr eng::Vec3 kButtonCentre = at(1700.5f, 969.5f);
constexpr eng::Vec2 kButton = box(400, 193);
constexpr float kButtonCut = 22;
constexpr float kTitleSize = 58;
constexpr float kCostSize = 32;

// Sorting orders inside the default layer: panels under their contents.
constexpr int kOrderPanel = 10;
constexpr int kOrderFill = 11;
constexpr int kOrderText = 12;
constexpr int kOrderFlash = 13;

// --- timings, seconds of scaled time
constexpr float kPopUp = 0.05f;
constexpr float kPopDown = 0.12f;
constexpr float kFullFlash = 0.15f;

eng::FrameRenderer* panel(const char* name, eng::Object* parent, eng::Vec3 centre, eng::Vec2 size, float cut) {
  eng::Object* o = eng::createObject(name, parent);
  o->setPosition(centre);
  auto* frame = o->addComponent<eng::FrameRenderer>();
  frame->size = size;
  frame->cut = px(cut);
  frame->corners = eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight;
  frame->lineWidth = px(kLine);
  frame->lineColor = kPanelLine;
  frame->fillColor = kPanelFill;
  frame->sortingOrder = kOrderPanel;
  return frame;
}

eng::TextRenderer* text(const char* name, eng::Object* parent, eng::Vec3 anchor, float sizePixels, eng::Color colour,
                        eng::HAlign align, eng::VAlign vertical = eng::VAlign::Middle) {
  eng::Object* o = eng::createObject(name, parent);
  o->setPosition(anchor);
  auto* t = o->addComponent<eng::TextRenderer>();
  t->size = px(sizePixels);
  t->color = colour;
  t->align = align;
  t->verticalAlign = vertical;
  t->sortingOrder = kOrderText;
  return t;
}

// Grows the object a little and back: a number that has just changed.
eng::FeedbackPlayer* pop(eng::Object* holder, const char* name, eng::Object* target, float scale) {
  auto* player = holder->addComponent<eng::FeedbackPlayer>(name);
  auto& up = player->add<eng::FeedbackScale>();
  up.target = target;
  up.destination = {scale, scale, 1};
  up.duration = kPopUp;
  player->add<eng::FeedbackHold>();
  auto& down = player->add<eng::FeedbackScale>();
  down.target = target;
  down.destination = {1, 1, 1};
  down.duration = kPopDown;
  return player;
}

// --- the energy bar

void lightningMark(eng::Object* parent) {
  auto* line = eng::createObject("Lightning", parent)->addComponent<eng::LineRenderer>();
  line->useWorldSpace = false;  // moves with its page root (the root sits at the origin while in view)
  line->points = {at(1132, 24), at(1107, 58), at(1124, 58), at(1118, 86), at(1143, 52), at(1125, 52)};
  line->loop = true;
  line->width = px(4);
  line->color = kFigure;
  line->sortingOrder = kOrderText;
}

eng::Object* buildEnergyBar(eng::Object* parent) {
  eng::Object* root = eng::createObject("EnergyBar", parent);
  lightningMark(root);
  auto* frame = panel("Kuang", root, kEnergyBarCentre, kEnergyFrame, 10);
  frame->fillColor = {0, 0, 0, 0};

  // The mask is as long as the strip and slides in from the left: at the zero mark it covers
  // nothing, at the full mark all of it.
  const float length = px(kEnergyPitch * kEnergySegments);
  eng::Object* zero = eng::createObject("ZeroPoint", root);
  zero->setPosition(kEnergyBarCentre - eng::Vec3{length, 0, 0});
  eng::Object* full = eng::createObject("FullPoint", root);
  full->setPosition(kEnergyBarCentre);
  eng::Object* mask = eng::createObject("Mask", root);
  mask->setPosition(zero->position());

  auto* strip = eng::createObject("Segments", root)->addComponent<SegmentStrip>();
  strip->object().setPosition(kEnergyBarCentre);
  strip->count = kEnergySegments;
  strip->segmentSize = kEnergySegment;
  strip->pitch = px(kEnergyPitch);
  strip->litColor = Palette::bright;
  strip->unlitColor = Palette::dim;
  strip->reveal = mask;
  strip->revealSize = {length, kEnergySegment.y * 2};
  strip->sortingOrder = kOrderFill;

  auto* number = text("Num", root, at(kEnergyNumberRight, 55.5f), kEnergyNumberSize, kFigure, eng::HAlign::Right);
  number->bold = true;

  auto* bar = root->addComponent<SimUI_EnergyBar>();
  bar->Mask = mask;
  bar->FullPoint = full;
  bar->ZeroPoint = zero;
  bar->num = number;
  bar->FBs_OnChange = pop(root, "FBs_OnChange", &number->object(), 1.08f);
  // Above any energy: the run's first change is drawn as a fall, at once, rather than 1.5 s after a
  // number that was never the player's. Until then the bar shows nothing.
  bar->value = std::numeric_limits<std::int32_t>::max();
  number->text.clear();
  return root;
}

// --- the reactor page's right side

eng::Object* buildReadouts(eng::Object* parent) {
  eng::Object* root = eng::createObject("ReactorReadouts", parent);
  root->addComponent<BallsGenerator>();
  root->addComponent<Electric>();

  // "连锁层数" and the layer counter.
  eng::Object* layers = &panel("LayerPanel", root, kLayerPanelCentre, kLayerPanel, kPanelCut)->object();
  text("Label", layers, at(1135, 158), kLabelSize, kLabel, eng::HAlign::Left)->text = "连锁层数";
  auto* counter = text("Number", layers, at(1407, 268), kLayerNumberSize, kFigure, eng::HAlign::Center);
  counter->bold = true;
  counter->text = "0";
  auto* jumping = layers->addComponent<JumpingNumber>();
  jumping->Text = counter;
  jumping->FBs_Jump = pop(layers, "FBs_Jump", &counter->object(), 1.1f);

  // The five readout lines.
  eng::Object* readouts = &panel("ReadoutPanel", root, kReadoutPanelCentre, kReadoutPanel, kPanelCut)->object();
  auto* lines = text("Dis", readouts, at(1140, 449), kReadoutSize, kFigure, eng::HAlign::Left, eng::VAlign::Top);
  lines->lineSpacing = kReadoutSpacing;

  // "容器": the container's fill bar and its size.
  eng::Object* container = &panel("ContainerPanel", root, kContainerPanelCentre, kContainerPanel, kPanelCut)->object();
  text("Label", container, at(1815, 158), kLabelSize, kLabel, eng::HAlign::Center)->text = "容器";
  const float height = px(kContainerPitch * kContainerSegments);
  eng::Object* fill = eng::createObject("Bar", container);
  auto* strip = eng::createObject("Segments", container)->addComponent<SegmentStrip>();
  strip->object().setPosition(kContainerStripCentre);
  strip->count = kContainerSegments;
  strip->segmentSize = kContainerSegment;
  strip->pitch = px(kContainerPitch);
  strip->vertical = true;
  strip->litColor = Palette::bright;
  strip->unlitColor = Palette::dim;
  strip->reveal = fill;
  strip->revealSize = {kContainerSegment.x * 2, height};
  strip->sortingOrder = kOrderFill;
  // The bar grows up from the strip's bottom: empty it sits there, full it is centred on the strip.
  const eng::Vec3 bottom = kContainerStripCentre - eng::Vec3{0, height / 2, 0} - container->position();
  const eng::Vec3 middle = kContainerStripCentre - container->position();
  fill->setLocalPosition(bottom);
  fill->setLocalScale({1, 0, 1});
  eng::Object* flash = eng::createObject("FullFlash", container);
  flash->setPosition(kContainerStripCentre);
  auto* flashFrame = flash->addComponent<eng::FrameRenderer>();
  flashFrame->size = {kContainerSegment.x + px(8), height + px(4)};
  flashFrame->lineWidth = px(kLine);
  flashFrame->lineColor = Palette::pale;
  flashFrame->sortingOrder = kOrderFlash;
  flash->setActive(false);
  auto* size = text("Num", container, at(1815, 805), kContainerNumberSize, kFigure, eng::HAlign::Center);
  size->bold = true;

  auto* display = readouts->addComponent<Module_FissionDataDisplay>();
  display->_overflow = eng::findComponent<Energy_Overflow>();
  display->T_Dis = lines;
  display->_bar = fill;
  display->_zeroLocalPos = bottom;
  display->_oneLocalPos = middle;
  display->T_num = size;
  auto* full = container->addComponent<eng::FeedbackPlayer>("FBs_Full");
  auto& on = full->add<eng::FeedbackSetActive>();
  on.target = flash;
  full->add<eng::FeedbackHold>(kFullFlash);
  auto& off = full->add<eng::FeedbackSetActive>();
  off.target = flash;
  off.active = false;
  display->FBs_Full = full;
  size->text = "0";
  return root;
}

// --- the bottom panel

eng::Object* buildTravelReadout(eng::Object* parent) {
  auto* readout = text("TravelReadout", parent, at(67, 910), kTravelSize, kLabel, eng::HAlign::Left, eng::VAlign::Top);
  readout->lineSpacing = kTravelSpacing;
  auto* display = readout->object().addComponent<Module_DataDisplay>();
  display->T_Dis = readout;
  display->_navigationController = eng::findComponent<NavigationController>();
  display->energy = eng::findComponent<Energy>();
  return &readout->object();
}

// The button's look follows its title: filled while a reaction can start, outlined otherwise.
class StartLinkButtonLook final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "StartLinkButtonLook";
  eng::Ref<eng::FrameRenderer> frame;
  eng::Ref<eng::TextRenderer> title, cost;

 protected:
  void onLateUpdate() override {
    const bool ready = title && title->text == SimUI_Button_StartLinkButton::kReady;
    if (frame) {
      frame->fillColor = ready ? Palette::bright : kPanelFill;
      frame->lineColor = ready ? Palette::pale : kPanelLine;
    }
    if (title) title->color = ready ? kDarkText : kLabel;
    if (cost) cost->color = ready ? kDarkText : Palette::mid;
  }
};

eng::Object* buildStartLinkButton(eng::Object* parent) {
  auto* frame = panel("StartLinkButton", parent, kButtonCentre, kButton, kButtonCut);
  eng::Object* root = &frame->object();
  auto* title = text("Title", root, at(1701, 947), kTitleSize, kLabel, eng::HAlign::Center);
  title->bold = true;
  title->text = std::string(SimUI_Button_StartLinkButton::kNoPlugin);  // no map, no plugin yet
  auto* cost = text("Num", root, at(1700, 1018), kCostSize, Palette::mid, eng::HAlign::Center);
  cost->text = "0";

  // The off-page control: the same box, on while another page shows.
  eng::Object* off = eng::createObject("DisableButton", root);
  auto* disable = off->addComponent<SimUI_Button>();
  disable->_triggerSize = kButton;

  auto* button = root->addComponent<SimUI_Button_StartLinkButton>();
  button->_triggerSize = kButton;
  button->Title = title;
  button->Num = cost;
  button->DisableButton = disable;
  button->Swtich_StartLinkButton = button;
  button->FBs_OnEndOfRound = pop(root, "FBs_OnEndOfRound", &title->object(), 1.08f);
  button->FBs_Show = root->addComponent<eng::FeedbackPlayer>("FBs_Show");  // it stays in place on every page
  button->FBs_Hide = root->addComponent<eng::FeedbackPlayer>("FBs_Hide");

  auto* look = root->addComponent<StartLinkButtonLook>();
  look->frame = frame;
  look->title = title;
  look->cost = cost;
  return root;
}

}  // namespace

void RegisterReactorPanelTemplates() {
  eng::Resources::registerTemplate(std::string(kEnergyBarTemplate), buildEnergyBar);
  eng::Resources::registerTemplate(std::string(kReactorReadoutsTemplate), buildReadouts);
  eng::Resources::registerTemplate(std::string(kTravelReadoutTemplate), buildTravelReadout);
  eng::Resources::registerTemplate(std::string(kStartLinkButtonTemplate), buildStartLinkButton);
}

}  // namespace ember
