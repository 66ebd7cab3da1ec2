// LabTemplates: the lab, read off its design (layout pixels, then world units).

#include "game/content/LabTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"

#include "game/content/ChromeTemplates.h"
#include "game/content/ScreenDrawing.h"
#include "game/run/RAM.h"
#include "game/screens/lab/LabPage.h"
#include "game/screens/lab/SimUI_BoostContainer.h"
#include "game/screens/lab/SimUI_BoostIcon.h"
#include "game/screens/lab/SimUI_TechTree.h"
#include "game/screens/lab/SimUI_TechTreeLine.h"
#include "game/screens/lab/SimUI_TechTreeNode.h"
#include "game/screens/lab/SimUI_TechTreeNodeDesc.h"
#include "game/screens/lab/TechTreeViewHelper.h"
#include "game/ui/ColorComponent.h"
#include "game/ui/SimLayout_Tw.h"

#include <string>

namespace ember {

namespace {

namespace Palette = eng::Palette;
using draw::at;
using draw::localPx;
using draw::px;

// Draw orders on this page stack up from here: panels and their texts at 20, tree lines at 21,
// node plates at 22, then node frame, icon, price tag and price text up to 26. A new layer has to
// stay below kOrderTooltip, or it would cover the tooltip.
constexpr int kOrder = 20;
constexpr int kOrderTooltip = 60;  // over the nodes and the bar
constexpr unsigned kTwoCuts = eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight;
constexpr eng::Vec2 kTreePanelCentre{1065, 414};
constexpr eng::Vec2 kTreePanelSize{kTechTreePanelWidthPx, kTechTreePanelHeightPx};
constexpr eng::Vec2 kBarPanelCentre{1065, 789};
constexpr eng::Vec2 kBarPanelSize{1671, 131};
constexpr float kNodePx = kTechTreeNodePx;
constexpr float kNodeIconPx = 84;
constexpr float kBoostIconPx = 96;
// Step from one boost icon to the next: the 96-pixel icon plus a gap of 16, so a larger
// kBoostIconPx needs a larger pitch too.
constexpr float kBoostPitchPx = 112;
constexpr eng::Vec2 kTooltipSize{422, 192};
constexpr std::string_view kNodeFrame = "Image/Lab/NodeFrame";

std::string atlasSprite(std::string_view name) {
  return std::string(TechTreeViewHelper::kTechTreeAtlas) + "/" + std::string(name);
}

// Puts the colour component on the sprite's own object and returns it, so that the caller can hand
// it to the view.
ColorComponent* colored(eng::SpriteRenderer* sprite, ColorComponent::EColorGroup group) {
  auto* c = sprite->object().addComponent<ColorComponent>();
  c->colorGroup = group;
  return c;
}

// The tooltip box: icon, name and description, hidden until a node is under the cursor.
SimUI_TechTreeNodeDesc* buildTooltip(eng::Object* parent) {
  eng::Object* box = eng::createObject("NodeDesc", parent);
  draw::frame(box, kTooltipSize, Palette::pale, Palette::panel, kOrderTooltip, eng::FrameRenderer::kBottomRight, 14,
              2.5f);
  // Positions are measured from the box's centre, so the left edge is at -211. The 52-pixel icon
  // is centred at -159 and ends at -133, which leaves 18 pixels before the name starts at -115.
  const float left = -kTooltipSize.x / 2;
  auto* icon = draw::sprite(box, "Icon", "", 52, Palette::pale, kOrderTooltip + 1);
  icon->object().setLocalPosition(localPx(left + 52, -42));
  auto* name = draw::text(box, "Name", "", 36, Palette::pale, kOrderTooltip + 1, eng::HAlign::Left);
  name->bold = true;
  name->object().setLocalPosition(localPx(left + 96, -42));
  auto* desc = draw::text(box, "Desc", "", 30, Palette::bright, kOrderTooltip + 1, eng::HAlign::Left);
  desc->object().setLocalPosition(localPx(left + 28, 40));
  // The description starts 28 pixels in from the left edge; taking 56 off the width leaves the
  // same margin on the right, 366 pixels of text.
  desc->boxWidth = px(kTooltipSize.x - 56);
  auto* view = box->addComponent<SimUI_TechTreeNodeDesc>();
  view->_name = name;
  view->_desc = desc;
  view->_icon = icon;
  box->setActive(false);
  return view;
}

// Builds the tree's empty frame: spacing, node root and tooltip. Nodes and lines are templates of
// their own. The tooltip hangs under the node root, so it moves with that root.
eng::Object* buildTreeView(eng::Object* parent) {
  eng::Object* root = eng::createObject("TechTreeView", parent);
  eng::Object* nodes = eng::createObject("NodeRoot", root);
  auto* view = root->addComponent<SimUI_TechTree>();
  view->_space = {px(kTechTreeSpacePx), px(kTechTreeRowSpacePx)};
  view->_nodeRoot = nodes;
  view->_nodeDesc = buildTooltip(nodes);
  view->_descOffset = {px(305), px(11), 0};  // beside the node, opening towards the middle
  return root;
}

eng::Object* buildNode(eng::Object* parent) {
  eng::Object* root = eng::createObject("TechTreeNode", parent);
  // The plate has a transparent outline because the frame sprite above it draws the edge; it is 4
  // pixels smaller than that sprite so that it doesn't show past it.
  draw::frame(root, {kNodePx - 4, kNodePx - 4}, {0, 0, 0, 0}, Palette::panel, kOrder + 2, kTwoCuts, 16);
  auto* frame = draw::sprite(root, "IconKuang", kNodeFrame, kNodePx, Palette::mid, kOrder + 3);
  auto* icon = draw::sprite(root, "Icon", "", kNodeIconPx, Palette::bright, kOrder + 4);
  eng::Object* lock = eng::createObject("Lock", root);
  draw::sprite(lock, "Icon", atlasSprite("lock"), kNodeIconPx * 0.8f, Palette::mid, kOrder + 4);
  eng::Object* price = eng::createObject("CostEnergy", root);
  // The tag is 42 pixels high and centred 70 from the node's centre, so it begins at 49 and clears
  // the icon, whose half size is 42.
  price->setLocalPosition(localPx(0, 70));
  draw::frame(price, {116, 42}, Palette::pale.withAlpha(0.8f), Palette::background, kOrder + 5,
              eng::FrameRenderer::kBottomRight, 8);
  auto* cost = draw::text(price, "Text", "", 30, Palette::pale, kOrder + 6);

  auto* node = root->addComponent<SimUI_TechTreeNode>();
  // The touch area is the full node size, not the slightly smaller plate.
  node->_triggerSize = draw::sizePx({kNodePx, kNodePx});
  node->_lock = lock;
  node->_icon = icon;
  // Icon and frame each get a colour component of their own, so the view can recolour one without
  // the other.
  node->_iconColor = colored(icon, ColorComponent::EColorGroup::Mid);
  node->_iconKuangColor = colored(frame, ColorComponent::EColorGroup::Mid);
  node->_costEnergyRoot = price;
  node->_costEnergy = cost;
  return root;
}

eng::Object* buildLine(eng::Object* parent) {
  eng::Object* root = eng::createObject("TechTreeLine", parent);
  auto* line = root->addComponent<eng::LineRenderer>();
  line->width = px(3);
  line->color = Palette::mid;
  // Above the panel but below the node plates, so a line's ends disappear under the nodes it
  // meets.
  line->sortingOrder = kOrder + 1;
  root->addComponent<SimUI_TechTreeLine>()->_lineRenderer = line;
  return root;
}

eng::Object* buildBoostIcon(eng::Object* parent) {
  eng::Object* root = eng::createObject("BoostIcon", parent);
  draw::frame(root, {kBoostIconPx, kBoostIconPx}, Palette::mid, Palette::panel, kOrder + 2, kTwoCuts, 12);
  // The icon fills 0.7 of the frame, about 67 pixels, which leaves some 14 on each side.
  auto* icon = draw::sprite(root, "Icon", "", kBoostIconPx * 0.7f, Palette::pale, kOrder + 3);
  auto* b = root->addComponent<SimUI_BoostIcon>();
  b->_triggerSize = draw::sizePx({kBoostIconPx, kBoostIconPx});
  b->_icon = icon;
  return root;
}

eng::Object* buildLab(eng::Object* parent) {
  eng::Object* root = MakePageRoot("LabPageRoot", parent, {std::string(RAM::LABPAGE)});
  auto* title =
      draw::text(at("Title", root, {241, 62}), "Text", "科技树", 46, Palette::pale, kOrder, eng::HAlign::Left);
  title->bold = true;
  eng::Object* treePanel = at("TreePanel", root, kTreePanelCentre);
  draw::frame(treePanel, kTreePanelSize, Palette::dim, Palette::background.withAlpha(0), kOrder, kTwoCuts, 30);
  // Left empty here: the page receives it as the place for the tree, which has a separate
  // template.
  eng::Object* treeRoot = eng::createObject("TreeRoot", treePanel);

  eng::Object* barPanel = at("BoostPanel", root, kBarPanelCentre);
  // The fill's alpha is 0, so only the outline is drawn.
  draw::frame(barPanel, kBarPanelSize, Palette::dim, Palette::background.withAlpha(0), kOrder, kTwoCuts, 20);
  auto* label = draw::text(barPanel, "Label", "额外增益", 34, Palette::mid, kOrder, eng::HAlign::Left);
  label->object().setLocalPosition(localPx(-kBarPanelSize.x / 2 + 31, 0));
  eng::Object* icons = eng::createObject("ContainerRoot", barPanel);
  icons->setLocalPosition(localPx(-kBarPanelSize.x / 2 + 290, 0));
  auto* layout = icons->addComponent<SimLayout_Tw>();
  layout->_space = px(kBoostPitchPx);
  auto* bar = barPanel->addComponent<SimUI_BoostContainer>();
  bar->containerRoot = icons;
  bar->layout = layout;
  eng::Object* descRoot = eng::createObject("DescRoot", barPanel);  // beside the icons: the layout moves children
  // Copied from the icon root so that a local position means the same point under both parents.
  // The copy is made once: if the icon root is moved later, this one has to follow.
  descRoot->setLocalPosition(icons->localPosition());
  bar->_nodeDesc = buildTooltip(descRoot);
  bar->_descOffset = {px(240), px(170), 0};

  auto* page = root->addComponent<LabPage>();
  page->_treeRootTrans = treeRoot;
  page->_boostContainer = bar;
  return root;
}

}  // namespace

// Must run before the lab page is instantiated. The keys of the four smaller templates come from
// TechTreeViewHelper's path functions, so a changed path is picked up here without an edit.
void RegisterLabTemplates() {
  eng::Resources::registerTemplate(std::string(kLabPage), buildLab);
  eng::Resources::registerTemplate(TechTreeViewHelper::GetTechTreeViewPath(), buildTreeView);
  eng::Resources::registerTemplate(TechTreeViewHelper::GetTechTreeNodeViewPath(), buildNode);
  eng::Resources::registerTemplate(TechTreeViewHelper::GetTechTreeLinePath(), buildLine);
  eng::Resources::registerTemplate(TechTreeViewHelper::GetBoostIconViewPath(), buildBoostIcon);
}

}  // namespace ember
