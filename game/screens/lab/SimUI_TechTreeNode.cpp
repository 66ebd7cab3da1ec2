// SimUI_TechTreeNode: drawing a node from its state.

#include "game/screens/lab/SimUI_TechTreeNode.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/screens/lab/SimUI_TechTree.h"
#include "game/screens/lab/TechTreeViewHelper.h"
#include "game/ui/ColorComponent.h"

#include <string>
#include <utility>

namespace ember {

namespace {
using State = TechTreeNode::ETechTreeNodeState;
using Group = ColorComponent::EColorGroup;
}  // namespace

// Paints a node view from its node's state, once on binding and again on each change the node
// reports. SetModel shares ownership of the node and registers the callback; OnStateChange does
// all the drawing. The tree view must be set before the model, since the icon comes from its
// atlas.
SimUI_TechTreeNode* SimUI_TechTreeNode::SetTreeView(SimUI_TechTree* view) {
  _treeView = view;
  return this;
}

void SimUI_TechTreeNode::SetModel(std::shared_ptr<TechTreeNode> model) {
  _data = std::move(model);
  if (!_data) return;
  // The node outlives views; a destroyed view's handle reads null and its listener does nothing.
  eng::Ref<SimUI_TechTreeNode> self = this;
  _data->onStateChange.push_back([self](TechTreeNode& node) {
    if (self) self->OnStateChange(node);
  });
  // The callback fires only for later changes, so the present state is drawn by hand.
  OnStateChange(*_data);
}

void SimUI_TechTreeNode::OnStateChange(TechTreeNode& node) {
  const auto paint = [this](Group group) {
    if (_iconKuangColor) _iconKuangColor->RefreshColor(group);
    if (_iconColor) _iconColor->RefreshColor(group);
  };
  const auto showIcon = [this, &node] {
    const auto& atlas = _treeView ? _treeView->IconAtlas() : nullptr;
    // Without a tree view or atlas the sprite stays as it was.
    if (_icon && atlas) _icon->sprite = TechTreeViewHelper::IconOrEmpty(*atlas, node.BindBoostID());
  };
  switch (node.State()) {
    case State::CostEnergy:
      if (_lock) _lock->setActive(false);
      if (_costEnergyRoot) _costEnergyRoot->setActive(true);
      if (_costEnergy) _costEnergy->text = std::to_string(node.UnlockCost());
      showIcon();
      paint(Group::Mid);
      break;
    case State::Unlocked:
      if (_lock) _lock->setActive(false);
      if (_costEnergyRoot) _costEnergyRoot->setActive(false);
      showIcon();
      paint(Group::Lightest);
      break;
    // The icon is left unassigned while locked; the switch to CostEnergy or Unlocked fills it in.
    case State::Locked:
      if (_lock) _lock->setActive(true);
      paint(Group::Mid);
      if (_costEnergyRoot) _costEnergyRoot->setActive(false);
      break;
  }
}

}  // namespace ember
