// SimUI_TechTree: the grid layout, the node views and lines, the tooltip and the taps.

#include "game/screens/lab/SimUI_TechTree.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include "game/framework/MyLog.h"
#include "game/progression/TechTree.h"
#include "game/progression/TechTreeHelper.h"
#include "game/screens/lab/SimUI_TechTreeLine.h"
#include "game/screens/lab/SimUI_TechTreeNode.h"
#include "game/screens/lab/SimUI_TechTreeNodeDesc.h"
#include "game/screens/lab/TechTreeViewHelper.h"

namespace ember {

namespace {

// Builds a tech tree's node views and lines from templates and runs the hover and tap handling on
// them. SetModel stores the tree and TreeInit creates everything; each position comes from
// Index2LocalPosition, which depends on _space and on the corner computed by
// CalculateRectangleTopLeft. The load helper returns null when the template cannot be made or
// lacks the wanted component, and destroys the useless object in the second case. Hover state
// lives in _curTechTreeNode, which steers the tooltip.
template <class T>
T* load(const std::string& path, eng::Object* parent) {
  eng::Object* made = eng::Resources::instantiate(path, parent);
  T* view = made ? made->getComponent<T>() : nullptr;
  if (!view && made) eng::destroy(made);
  return view;
}

using NodeEvent = SimEventOf<SimUI_TechTreeNode*>::Action;

}  // namespace

void SimUI_TechTree::SetModel(TechTree& model) {
  _data = &model;
  TreeInit();
}

// Puts the grid's middle at the local origin: with MaxX 4, MaxY 2 and a spacing of 1 the corner is
// (-2, 1), so index (0, 0) lies there and index (4, 2) at (2, -1). Without a tree the corner is
// the origin.
void SimUI_TechTree::CalculateRectangleTopLeft() {
  const float maxX = _data ? static_cast<float>(_data->MaxX()) : 0.0f;
  const float maxY = _data ? static_cast<float>(_data->MaxY()) : 0.0f;
  _topLeft = {_space.x * maxX * -0.5f, _space.y * maxY * 0.5f, 0};
}

// Rows grow downwards, so y is subtracted. The result is stale until the corner has been
// recomputed for the current _space.
eng::Vec3 SimUI_TechTree::Index2LocalPosition(Index i) const {
  return {_topLeft.x + _space.x * static_cast<float>(i.x), _topLeft.y - _space.y * static_cast<float>(i.y), _topLeft.z};
}

void SimUI_TechTree::TreeInit() {
  // Atlas and corner come first, because the loop below needs them for the node icons and for all
  // positions.
  _iconAtlas = TechTreeViewHelper::GetTechTreeAtlas();
  CalculateRectangleTopLeft();
  if (!_data) return;
  for (const auto& node : _data->Nodes()) {
    auto* view = load<SimUI_TechTreeNode>(TechTreeViewHelper::GetTechTreeNodeViewPath(), _nodeRoot.get());
    if (!view) {
      MyLog::Error("实验室：节点模板缺失");
      // All nodes share one template, so trying the remaining ones would be pointless.
      return;
    }
    // Set before SetModel, which draws at once and reaches the atlas through this handle; in the
    // other order an unlocked node would start without its icon.
    view->_treeView = this;
    view->SetModel(node);
    view->object().setLocalPosition(Index2LocalPosition(node->GetIndex()));
    view->onMouseEnter.AddListener(NodeEvent::Of<&SimUI_TechTree::OnMouseEnterNode>(this));
    view->onMouseExit.AddListener(NodeEvent::Of<&SimUI_TechTree::OnMouseExitNode>(this));
    view->onMouseClick.AddListener(NodeEvent::Of<&SimUI_TechTree::OnMouseClickNode>(this));
    _nodeList.emplace_back(view);
    _indexMap[{node->GetIndex().x, node->GetIndex().y}] = view;
    for (const std::string& id : node->ChildNodes()) {
      const TechTreeNode* child = _data->GetNode(id);
      if (!child) {  // no place to draw a line to
        MyLog::Error("实验室：节点 ", node->Id(), " 的子节点 ", id, " 不存在，不画连线");
        continue;
      }
      auto* line = load<SimUI_TechTreeLine>(TechTreeViewHelper::GetTechTreeLinePath(), _nodeRoot.get());
      if (!line) continue;
      // The child's place is computed from its index, so its view need not exist yet.
      line->SetIndexPointsLink(*this, node->GetIndex(), child->GetIndex());
      _lineList.emplace_back(line);
    }
  }
}

void SimUI_TechTree::OnSpaceChange() {
  if (_nodeList.empty()) return;
  // The corner depends on _space as well, so it is refreshed before any line or node is placed
  // again.
  CalculateRectangleTopLeft();
  for (const auto& line : _lineList)
    if (line) line->SetIndexPointsLink(*this, line->From, line->To);
  for (const auto& view : _nodeList)
    if (view && view->Data()) view->object().setLocalPosition(Index2LocalPosition(view->Data()->GetIndex()));
}

void SimUI_TechTree::onDestroy() {
  for (const auto& view : _nodeList) {
    if (!view) continue;
    view->onMouseEnter.RemoveListener(NodeEvent::Of<&SimUI_TechTree::OnMouseEnterNode>(this));
    view->onMouseExit.RemoveListener(NodeEvent::Of<&SimUI_TechTree::OnMouseExitNode>(this));
    view->onMouseClick.RemoveListener(NodeEvent::Of<&SimUI_TechTree::OnMouseClickNode>(this));
  }
}

void SimUI_TechTree::OnMouseEnterNode(SimUI_TechTreeNode* node) {
  if (!node) return;
  SimUI_TechTreeNode* previous = _curTechTreeNode.get();
  _curTechTreeNode = node;
  if (previous == node) return;
  // A locked node shows no tooltip, and must also take down the previous node's: that node's exit
  // may come later and is then ignored as no longer current.
  if (node->Data() && node->Data()->State() == TechTreeNode::ETechTreeNodeState::Locked)
    HideDescription();
  else
    ShowDescription(*node);
}

void SimUI_TechTree::OnMouseExitNode(SimUI_TechTreeNode* node) {
  if (!node || _curTechTreeNode.get() != node) return;
  _curTechTreeNode = nullptr;
  HideDescription();
}

void SimUI_TechTree::OnMouseClickNode(SimUI_TechTreeNode* node) {
  // Nothing is redrawn here; the node view repaints when its node reports a state change.
  if (node && node->Data()) TechTreeHelper::UnlockNode(node->Data()->Id(), false);
}

void SimUI_TechTree::ShowDescription(SimUI_TechTreeNode& node) {
  if (!_nodeDesc || !node.Data()) return;
  const eng::Vec3 at = SimUI_TechTreeNodeDesc::PlaceBeside(Index2LocalPosition(node.Data()->GetIndex()), _descOffset);
  const std::string& id = node.Data()->BindBoostID();
  _nodeDesc->ShowFor(at, id, _iconAtlas ? TechTreeViewHelper::IconOrEmpty(*_iconAtlas, id) : nullptr);
}

void SimUI_TechTree::HideDescription() {
  if (_nodeDesc) _nodeDesc->object().setActive(false);
}

}  // namespace ember
