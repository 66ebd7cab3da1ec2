// TechTree: building the graph and the rules by which nodes open.

#include "game/progression/TechTree.h"

#include "engine/core/Errors.h"

#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/progression/event/ProgressionEvents.h"

#include <algorithm>
#include <string>

namespace ember {

using State = TechTreeNode::ETechTreeNodeState;

void TechTree::SetConfig(std::shared_ptr<const Record> record) {
  _cfgData = std::move(record);
  if (!_cfgData) throw eng::UsageError("TechTree::SetConfig needs a tree record");
  _maxX = 0;
  _maxY = 0;

  // Nodes in record order; repeated ids and places are reported and kept.
  for (const auto& nodeRecord : _cfgData->TechTreeNodeList) {
    _maxX = std::max(_maxX, nodeRecord->IndexX);
    _maxY = std::max(_maxY, nodeRecord->IndexY);
    auto node = std::make_shared<TechTreeNode>();
    node->SetConfig(nodeRecord);
    _treeNodeList.push_back(node);
    const TechTreeNode::Index index = node->GetIndex();
    if (!_indexMap.emplace(index, node).second) {
      MyLog::Error(_cfgData->TechTreeID + "的(" + std::to_string(index.x) + ", " + std::to_string(index.y) +
                   ")已经存在");
    }
    if (!_idMap.emplace(node->Id(), node).second) MyLog::Error(_cfgData->TechTreeID + "的" + node->Id() + "已经存在");
  }
  // Parents from the children lists; a child id without a node is reported by GetNode.
  for (const auto& node : _treeNodeList)
    for (const auto& childId : node->ChildNodes())
      if (TechTreeNode* child = GetNode(childId)) child->AddParentNode(node->Id());

  for (const auto& node : _treeNodeList) LockNode(node->Id());
  for (const auto& node : _treeNodeList)
    if (node->UnlockCost() == 0) UnlockNode(node->Id());  // the Player grants each boost as it hears this
  ChangeHeadNodeToCostEnergy();

  EventBus::SendMessage(ReferencePool::Spawn<Evt_TechTreeInit>()->Set(this));
}

TechTreeNode* TechTree::GetNode(std::string_view id) const {
  const auto it = _idMap.find(id);
  if (it != _idMap.end()) return it->second.get();
  MyLog::Error("Map中不存在" + std::string(id) + "的节点");
  return nullptr;
}

bool TechTree::LockNode(std::string_view id) {
  TechTreeNode* node = GetNode(id);
  if (!node) return false;
  node->SetNodeState(State::Locked);
  return true;
}

bool TechTree::UnlockNode(std::string_view id) {
  TechTreeNode* node = GetNode(id);
  if (!node) return false;
  node->SetNodeState(State::Unlocked);
  CheckChildNodesCanCostEnergy(*node);
  return true;
}

void TechTree::ChangeHeadNodeToCostEnergy() {
  for (const auto& node : _treeNodeList)
    if (node->State() == State::Locked && node->ParentNodeSet().empty()) node->SetNodeState(State::CostEnergy);
}

void TechTree::CheckChildNodesCanCostEnergy(const TechTreeNode& node) {
  for (const auto& childId : node.ChildNodes()) {
    TechTreeNode* child = GetNode(childId);
    if (!child) continue;
    // A bought node stays bought: reopening it would let it be bought, and its boost granted, twice.
    if (child->State() == State::Unlocked) continue;
    bool allParentsUnlocked = true;
    for (const auto& parentId : child->ParentNodeSet()) {
      const TechTreeNode* parent = GetNode(parentId);
      if (!parent || parent->State() != State::Unlocked) {
        allParentsUnlocked = false;
        break;
      }
    }
    if (allParentsUnlocked) child->SetNodeState(State::CostEnergy);
  }
}

void TechTree::Destroy() {
  for (const auto& node : _treeNodeList) node->DestroyHandler();
  _treeNodeList.clear();  // the id and place maps keep their entries
  DestroyHandler();
}

void TechTree::DestroyHandler() {
  EventBus::SendMessage(ReferencePool::Spawn<Evt_TechTreeDestroy>()->Set(this));
  const auto listeners = OnDestroy;
  for (const auto& listener : listeners) listener(*this);
}

const std::string& TechTree::Id() const {
  if (!_cfgData) throw eng::UsageError("TechTree has no record; call SetConfig first");
  return _cfgData->TechTreeID;
}

}  // namespace ember
