// PluginRoomTemplates: blocks, recycle control and slot views, read off the plugin-room design
// (layout pixels, then world units).

#include "game/content/PluginRoomTemplates.h"

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackHold.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Palette.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ChromeTemplates.h"
#include "game/content/ReactorViewTemplates.h"
#include "game/content/ScreenDrawing.h"
#include "game/reactor/Map.h"
#include "game/run/RAM.h"
#include "game/screens/pluginroom/EngineerRoomMgr.h"
#include "game/screens/pluginroom/SimUI_Button_Trash.h"
#include "game/screens/pluginroom/SimUI_Plugin.h"
#include "game/screens/pluginroom/SimUI_Plugin_Buy.h"
#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"
#include "game/ui/SimLayout_Grid.h"

#include <memory>
#include <string>
#include <utility>

namespace ember {

namespace {

namespace Palette = eng::Palette;

// Scales a length only, with no shift of origin: offsets inside a block or slot go through here
// with y negated by hand, while whole-page positions go through WorldAtLayoutPixel.
constexpr float px(float pixels) { return pixels / kWorldPixelsPerUnit; }

// --- the inventory grid (layout pixels): three columns, six rows, the recycler in the last cell
constexpr eng::Vec2 kFirstBlockPx{1230, 178};  // centre of the top-left block
// Larger than the block by 8 pixels across and 7 down, which is the gap between neighbours.
constexpr eng::Vec2 kBlockPitchPx{267, 122};
constexpr eng::Vec2 kBlockSizePx{259, 115};
constexpr int kColumns = 3;
constexpr int kRows = 6;
// 3 * 6 - 1 = 17, so blocks use cells 0 to 16 and kCells itself is the index of the bottom-right
// cell, where the recycle control goes.
constexpr int kCells = kColumns * kRows - 1;  // the last cell holds the recycle control
constexpr float kNameEm = 24;
constexpr float kCountEm = 28;
constexpr eng::Vec2 kNamePx{-118, -37};  // left end of the name, from the block's centre (y down)
constexpr eng::Vec2 kIconPx{-85, 18};
constexpr eng::Vec2 kCountPx{-42, 18};  // left end of the count
constexpr eng::Vec2 kBuyPx{73, 18};
constexpr eng::Vec2 kBuySizePx{89, 57};
// With its centre at -50 this box spans -125 to 25, and the buy box spans 28.5 to 117.5, so the
// two touch areas never overlap. Keep that gap when either one changes.
constexpr eng::Vec2 kPickSizePx{150, 100};  // the block's own touch box, left of the buy control
constexpr eng::Vec2 kPickPx{-50, 0};
constexpr float kIconScale = 3.2f;  // the plugin sprites are 64-pixel SVGs, drawn at 100 pixels per unit
constexpr float kCut = 12;
constexpr float kLine = 2;
constexpr eng::Color kEmptyLine = Palette::dim.withAlpha(0.35f);
constexpr eng::Color kBlockLine = Palette::mid;
constexpr eng::Color kBlockFill = Palette::rgb(4, 25, 10);
constexpr eng::Color kCountDim = Palette::dim;

// --- the recycle control
constexpr float kTrashIconDx = -64;
constexpr float kTrashTextDx = 30;
constexpr float kTrashIconScale = 3.6f;  // the 64-pixel line icon at the plugin icons' size

// --- the slots
constexpr float kSlotPlacedSizePx = 104;
constexpr float kSlotIconRisePx = 14;
constexpr float kSlotValueDropPx = 33;
constexpr float kSlotValueEm = 22;

// Sorting orders in the default layer: the reactor's frames and balls are below 10, the chrome at 20.
constexpr int kOrderFrame = 3;
constexpr int kOrderContent = 4;
constexpr int kOrderSlot = 6;  // above the balls that leave it

// --- timings, seconds of scaled time
constexpr float kPopUp = 0.06f;
constexpr float kPopDown = 0.12f;

// Cuts the bottom-right corner only; the renderer is returned so that a caller can change this, as
// buildSlot does.
eng::FrameRenderer* addFrame(eng::Object* object, eng::Vec2 sizePixels, eng::Color line, eng::Color fill, int order) {
  return draw::frame(object, sizePixels, line, fill, order, eng::FrameRenderer::kBottomRight, kCut, kLine);
}

// The offset is from the parent's centre with y down, hence the negated y. It places the end or
// the middle of the text depending on the alignment: for Left it is the left end. The string is
// left for the caller or the view to fill in.
eng::TextRenderer* addText(eng::Object* parent, const char* name, eng::Vec2 atPx, float emPixels, eng::Color color,
                           eng::HAlign align) {
  eng::Object* o = eng::createObject(name, parent);
  o->setLocalPosition({px(atPx.x), px(-atPx.y)});
  auto* t = o->addComponent<eng::TextRenderer>();
  t->size = px(emPixels);
  t->color = color;
  t->align = align;
  t->verticalAlign = eng::VAlign::Middle;
  t->sortingOrder = kOrderContent;
  return t;
}

// The scale sits on the sprite's own object, so a caller that wants another size overrides it
// there, as buildTrash does. No sprite is set here.
eng::SpriteRenderer* addSprite(eng::Object* parent, const char* name, eng::Vec2 atPx, int order) {
  eng::Object* o = eng::createObject(name, parent);
  o->setLocalPosition({px(atPx.x), px(-atPx.y)});
  o->setLocalScale({kIconScale, kIconScale, 1});
  auto* sr = o->addComponent<eng::SpriteRenderer>();
  sr->color = Palette::bright;
  sr->sortingOrder = order;
  return sr;
}

// A short swell of the target: the look of a control that took something.
void pop(eng::FeedbackPlayer& player, eng::Object* target, float peak) {
  // Appends its steps to the player, so an event added earlier comes before the swell. The return
  // goes to scale 1, not to the scale the target had, so use it only on objects that rest at 1: a
  // sprite from addSprite, resting at 3.2, would be left too small. A peak below 1 gives a dip
  // instead.
  auto& up = player.add<eng::FeedbackScale>();
  up.target = target;
  up.destination = {peak, peak, 1};
  up.duration = kPopUp;
  player.add<eng::FeedbackHold>();
  auto& down = player.add<eng::FeedbackScale>();
  down.target = target;
  down.destination = {1, 1, 1};
  down.duration = kPopDown;
}

// --- the block

eng::Object* buildBlock(eng::Object* parent) {
  // The root carries two controls, the block itself and its buy control, each with its own touch
  // box given as a centre and a size relative to the root.
  eng::Object* root = eng::createObject("Kuai", parent);
  addFrame(root, kBlockSizePx, kBlockLine, kBlockFill, kOrderFrame);
  auto* kuai = root->addComponent<SimUI_Plugin_Kuai>();
  kuai->_triggerCenter = eng::Vec2{px(kPickPx.x), px(-kPickPx.y)};
  kuai->_triggerSize = draw::sizePx(kPickSizePx);
  kuai->PluginSR = addSprite(root, "PluginSR", kIconPx, kOrderContent);
  kuai->Name = addText(root, "Name", kNamePx, kNameEm, Palette::pale, eng::HAlign::Left);
  kuai->Num = addText(root, "Num", kCountPx, kCountEm, Palette::pale, eng::HAlign::Left);
  kuai->countColor = Palette::pale;
  kuai->dimColor = kCountDim;

  // The buy frame and the price have their own object so that the purchase swell scales them alone
  // and leaves the name, icon and count still.
  eng::Object* box = eng::createObject("BuyBox", root);
  box->setLocalPosition({px(kBuyPx.x), px(-kBuyPx.y)});
  addFrame(box, kBuySizePx, kBlockLine, {0, 0, 0, 0}, kOrderContent);
  auto* buy = root->addComponent<SimUI_Plugin_Buy>();
  // The control sits on the root, not on the box, so its touch centre has to repeat the box's
  // offset; both come from kBuyPx and move together.
  buy->_triggerCenter = eng::Vec2{px(kBuyPx.x), px(-kBuyPx.y)};
  buy->_triggerSize = draw::sizePx(kBuySizePx);
  buy->Price = addText(box, "Price", {0, 0}, kCountEm, Palette::pale, eng::HAlign::Center);
  buy->Box = box;
  auto* bought = root->addComponent<eng::FeedbackPlayer>("FBs_OnCursorClick");
  pop(*bought, box, 1.1f);
  buy->FBs_OnCursorClick = bought;
  return root;
}

// Built directly and not registered as a template, since the room has just one. The position is
// local to the parent.
eng::Object* buildTrash(eng::Object* parent, eng::Vec3 at) {
  eng::Object* root = eng::createObject("SimUI_Button_Trash", parent);
  root->setLocalPosition(at);
  addFrame(root, kBlockSizePx, Palette::warning, Palette::warning.withAlpha(0.06f), kOrderFrame);
  auto* icon = addSprite(root, "Icon", {kTrashIconDx, 0}, kOrderContent);
  icon->sprite = eng::Sprites::load("Image/Icons/trash");
  icon->color = Palette::warning;
  icon->object().setLocalScale({kTrashIconScale, kTrashIconScale, 1});
  // The label is centred 2 pixels right of the middle and the number starts at 46; two characters
  // of 28 pixels end near 30, which leaves about 16 between them.
  auto* label = addText(root, "Label", {kTrashTextDx - 28, 0}, kCountEm, Palette::warning, eng::HAlign::Center);
  label->text = "回收";
  auto* trash = root->addComponent<SimUI_Button_Trash>();
  trash->_triggerSize = draw::sizePx(kBlockSizePx);
  // Left-aligned after the label: a wider payout ("-2~4") grows to the right, never over it.
  trash->Num = addText(root, "Num", {kTrashTextDx + 16, 0}, kCountEm, Palette::warning, eng::HAlign::Left);
  auto* recycled = root->addComponent<eng::FeedbackPlayer>("FBs_OnRecycle");
  pop(*recycled, root, 1.08f);
  trash->FBs_OnRecycle = recycled;
  return root;
}

// A small hollow square: what a plugin id without its own sprite shows.
std::shared_ptr<const eng::Sprite> placeholderSprite() {
  // Pixels start at zero and only the border is written: in a middle row, columns 0 to 5 and 90 to
  // 95 are white and 6 to 89 stay clear.
  constexpr int kSize = 96;
  constexpr int kBorder = 6;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSize) * kSize, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (x < kBorder || y < kBorder || x >= kSize - kBorder || y >= kSize - kBorder)
        pixels[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)] =
            eng::Image::pack(255, 255, 255, 255);
  return std::make_shared<const eng::Sprite>(
      "PluginPlaceholder", std::make_shared<eng::Image>(kSize, kSize, std::move(pixels), "PluginPlaceholder"));
}

// --- the slot view

eng::Object* buildSlot(eng::Object* parent) {
  // The root holds the control and the feedback players and stays active; what is drawn hangs
  // under Look, which is switched on and off. An empty slot is therefore invisible but keeps its
  // touch box.
  eng::Object* root = eng::createObject("SimUI_Plugin", parent);
  auto* view = root->addComponent<SimUI_Plugin>();
  view->_triggerSize = draw::sizePx({kSlotPlacedSizePx, kSlotPlacedSizePx});
  view->Template_Ball = std::string(kReactorBall);

  eng::Object* look = eng::createObject("Look", root);
  auto* frame = addFrame(look, {kSlotPlacedSizePx, kSlotPlacedSizePx}, Palette::mid, kBlockFill, kOrderSlot);
  frame->corners = eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight;
  look->setActive(false);
  view->PluginSR = addSprite(look, "PluginSR", {0, -kSlotIconRisePx}, kOrderSlot + 1);
  view->CurrentEnergyText =
      addText(look, "Value", {0, kSlotValueDropPx}, kSlotValueEm, Palette::pale, eng::HAlign::Center);
  // addText gives order 4, which would put the value behind the slot's own frame at 6.
  view->CurrentEnergyText->sortingOrder = kOrderSlot + 1;

  // The callbacks keep this reference and test it before use, rather than holding a raw pointer to
  // the object.
  eng::Ref<eng::Object> lookRef = look;
  auto* in = root->addComponent<eng::FeedbackPlayer>("FBs_Plugin");
  // Added before the swell, so that Look is already active when its scale starts to change.
  in->add<eng::FeedbackEvent>([lookRef] {
    if (lookRef) lookRef->setActive(true);
  });
  pop(*in, look, 1.12f);
  auto* out = root->addComponent<eng::FeedbackPlayer>("FBs_Plugout");
  out->add<eng::FeedbackEvent>([lookRef] {
    if (lookRef) lookRef->setActive(false);
  });
  auto* active = root->addComponent<eng::FeedbackPlayer>("FBs_PluginActive");
  pop(*active, look, 1.08f);
  auto* absorb = root->addComponent<eng::FeedbackPlayer>("FBs_PluginAbsobe");
  // A peak below 1: the slot shrinks slightly and comes back, unlike the swell of the other
  // players.
  pop(*absorb, look, 0.94f);
  auto* enter = root->addComponent<eng::FeedbackPlayer>("FBs_EnterPage");
  pop(*enter, look, 1.05f);
  auto* exit = root->addComponent<eng::FeedbackPlayer>("FBs_ExitPage");
  exit->add<eng::FeedbackHold>();  // the page root moves the slots away; nothing more to show
  auto* canLoad = root->addComponent<eng::FeedbackPlayer>("FBs_CursorEnterCanLoadPlugin");
  // Nothing visible happens here; the hold only gives the player a step, and the view's field
  // still gets a player.
  canLoad->add<eng::FeedbackHold>();
  view->FBs_Plugin = in;
  view->FBs_Plugout = out;
  view->FBs_PluginActive = active;
  view->FBs_PluginAbsobe = absorb;
  view->FBs_EnterPage = enter;
  view->FBs_ExitPage = exit;
  view->FBs_CursorEnterCanLoadPlugin = canLoad;
  return root;
}

// Cells run row by row from the top left: index 7 is row 2, column 1, at layout pixel (1497, 422).
// The result is a world position that callers use as a local one, which matches only while the
// page root sits at the origin.
eng::Vec3 blockCell(int index) {
  const int row = index / kColumns;  // whole rows
  return WorldAtLayoutPixel(kFirstBlockPx.x + kBlockPitchPx.x * static_cast<float>(index % kColumns),
                            kFirstBlockPx.y + kBlockPitchPx.y * static_cast<float>(row));
}

}  // namespace

void RegisterPluginRoomTemplates() {
  // The check keeps a second call from adding the layer twice. The current names are passed back
  // with the new one at the end, because define takes the whole list.
  if (!eng::SortingLayers::has(EngineerRoomMgr::kHandLayer)) {
    std::vector<std::string> layers = eng::SortingLayers::names();
    layers.emplace_back(EngineerRoomMgr::kHandLayer);
    eng::SortingLayers::define(std::move(layers));
  }
  eng::Resources::registerTemplate(std::string(kPluginBlockTemplate), buildBlock);
  eng::Resources::registerTemplate(std::string(kPluginSlotTemplate), buildSlot);
}

eng::Object* BuildPluginRoom(eng::Object* simUI) {
  eng::Object* root = MakePageRoot("PluginRoomRoot", simUI, {std::string(RAM::ENGINEERROOMPAGE)});
  // Empty frames first: the blocks, laid on the same cells, cover the first of them.
  for (int i = 0; i < kCells; ++i) {
    eng::Object* cell = eng::createObject("EmptyKuai", root);
    cell->setLocalPosition(blockCell(i));
    // One order below the block frames, so a block on the same cell hides the empty outline.
    addFrame(cell, kBlockSizePx, kEmptyLine, {0, 0, 0, 0}, kOrderFrame - 1);
  }
  eng::Object* layoutObject = eng::createObject("KuaiLayout", root);
  // The grid starts at cell 0 and shares its columns and pitch with blockCell; change one without
  // the other and the blocks drift off the empty frames.
  layoutObject->setLocalPosition(blockCell(0));
  auto* layout = layoutObject->addComponent<SimLayout_Grid>();
  layout->columns = kColumns;
  layout->pitch = draw::sizePx(kBlockPitchPx);
  buildTrash(root, blockCell(kCells));

  auto* room = eng::createObject("EngineerRoomMgr", root)->addComponent<EngineerRoomMgr>();
  // The manager gets the template's name, not an object, so RegisterPluginRoomTemplates must have
  // run before it creates a block.
  room->Template_Kuai = std::string(kPluginBlockTemplate);
  room->KuaiLayout = layoutObject;
  room->spriteScale = kIconScale;
  room->Placeholder = placeholderSprite();
  return root;
}

// Needs the slot template registered first. A reactor of n by n cells gets 4 * (n - 2) slots, so
// twenty for n = 7.
void BuildPluginSlots(eng::Object* gridObject) {
  for (int x = 0; x < Map::kReactorSize; ++x)
    for (int y = 0; y < Map::kReactorSize; ++y) {
      const bool xEdge = x == 0 || x == Map::kReactorSize - 1;
      const bool yEdge = y == 0 || y == Map::kReactorSize - 1;
      // Equal flags mean both edges (a corner such as 0,0) or neither (an inner cell); 0,3 has
      // only its x on an edge and gets a slot.
      if (xEdge == yEdge) continue;  // inner cells and corners have no slot
      eng::Object* slot = eng::Resources::instantiate(kPluginSlotTemplate, gridObject);
      slot->setName("SimUI_Plugin_" + std::to_string(x) + "_" + std::to_string(y));
      slot->setLocalPosition({static_cast<float>(x) * kReactorCellSpace, static_cast<float>(y) * kReactorCellSpace});
      // Set after instantiation, so the view has no valid cell position while the template is
      // being built.
      slot->getComponent<SimUI_Plugin>()->IndexPos = GridPos{x, y};
    }
}

}  // namespace ember
