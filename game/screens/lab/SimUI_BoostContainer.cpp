// SimUI_BoostContainer: adding icons, laying them out, and their tooltip.

#include "game/screens/lab/SimUI_BoostContainer.h"

#include "engine/core/World.h"

#include "game/screens/lab/SimUI_BoostIcon.h"
#include "game/screens/lab/SimUI_TechTreeNodeDesc.h"
#include "game/screens/lab/TechTreeViewHelper.h"
#include "game/ui/SimLayout_Tw.h"

#include <algorithm>

namespace ember {

namespace {
using IconEvent = SimEventOf<SimUI_BoostIcon*>::Action;
}

// Keeps the boost icons and moves one shared tooltip between them. AddBoost hooks an icon's enter
// and exit events, which then drive _curTechTreeNode, and that field decides whether the tooltip
// is shown, left alone or hidden. The atlas fetched at start supplies the tooltip's picture.
void SimUI_BoostContainer::onStart() { _iconAtlas = TechTreeViewHelper::GetTechTreeAtlas(); }

void SimUI_BoostContainer::AddBoost(SimUI_BoostIcon& icon) {
  icon.onMouseEnter.AddListener(IconEvent::Of<&SimUI_BoostContainer::OnMouseEnterNode>(this));
  icon.onMouseExit.AddListener(IconEvent::Of<&SimUI_BoostContainer::OnMouseExitNode>(this));
  _icons.emplace_back(&icon);
  icon.object().setParent(containerRoot.get(), false);
  // Laid out last, once the icon is a child of the container root.
  if (layout) layout->Pub_OrderLayout();
}

void SimUI_BoostContainer::RemoveBoost(SimUI_BoostIcon& icon) {
  icon.onMouseEnter.RemoveListener(IconEvent::Of<&SimUI_BoostContainer::OnMouseEnterNode>(this));
  icon.onMouseExit.RemoveListener(IconEvent::Of<&SimUI_BoostContainer::OnMouseExitNode>(this));
  // The icon leaves the list while its address is still valid for the comparison; its object is
  // destroyed only afterwards.
  std::erase_if(_icons, [&icon](const eng::Ref<SimUI_BoostIcon>& i) { return i.get() == &icon; });
  eng::destroy(&icon.object());
}

void SimUI_BoostContainer::OnMouseEnterNode(SimUI_BoostIcon* icon) {
  if (!icon) return;
  SimUI_BoostIcon* previous = _curTechTreeNode.get();
  _curTechTreeNode = icon;
  // A repeated enter on the same icon does not fill the tooltip again.
  if (previous != icon) ShowDescription(*icon);
}

void SimUI_BoostContainer::OnMouseExitNode(SimUI_BoostIcon* icon) {
  // Moving from icon A to B may report B's enter before A's exit. The current icon is then B, so
  // A's late exit is ignored and B's tooltip stays up.
  if (!icon || _curTechTreeNode.get() != icon) return;
  _curTechTreeNode = nullptr;
  HideDescription();
}

void SimUI_BoostContainer::ShowDescription(SimUI_BoostIcon& icon) {
  if (!_nodeDesc) return;
  // An icon may be hovered before onStart has fetched the atlas, so it is fetched here on demand.
  if (!_iconAtlas) _iconAtlas = TechTreeViewHelper::GetTechTreeAtlas();
  const eng::Vec3 at = SimUI_TechTreeNodeDesc::PlaceBeside(icon.object().localPosition(), _descOffset);
  _nodeDesc->ShowFor(at, icon.BoostId(), TechTreeViewHelper::IconOrEmpty(*_iconAtlas, icon.BoostId()));
}

void SimUI_BoostContainer::HideDescription() {
  if (_nodeDesc) _nodeDesc->object().setActive(false);
}

}  // namespace ember
