// TechTreeNode: a node's record, state and callbacks.

#include "game/progression/TechTreeNode.h"

#include "engine/core/Errors.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/progression/event/ProgressionEvents.h"

namespace ember {

void TechTreeNode::SetConfig(std::shared_ptr<const Record> record) {
  _cfgData = std::move(record);
  _index = {this->record().IndexX, this->record().IndexY};
  // A copy of the price, so SetUnlockCost changes this node alone and leaves the shared, read-only
  // record untouched.
  _unlockCost = this->record().UnlockCost;
}

const TechTreeNode::Record& TechTreeNode::record() const {
  if (!_cfgData) throw eng::UsageError("TechTreeNode has no node record; the tree sets it when it is built");
  return *_cfgData;
}

void TechTreeNode::SetNodeState(ETechTreeNodeState state) {
  // Stored first, because the callbacks and the message pass the node rather than a state:
  // listeners learn the new state from State().
  _nodeState = state;
  StateChangeHandler();
  EventBus::SendMessage(ReferencePool::Spawn<Evt_TechTreeNodeStateChange>()->Set(this));
}

const std::string& TechTreeNode::Id() const { return record().NodeID; }
const std::vector<std::string>& TechTreeNode::ChildNodes() const { return record().ChildNodes; }
const std::string& TechTreeNode::BindBoostID() const { return record().BindBoostID; }

void TechTreeNode::StateChangeHandler() {
  const auto listeners = onStateChange;  // a copy: a view may unsubscribe while it is told
  for (const auto& listener : listeners) listener(*this);
}

void TechTreeNode::DestroyHandler() {
  // Looping over a copy stays valid when a listener changes onDestroy; one removed during the loop
  // is still called this time.
  const auto listeners = onDestroy;
  for (const auto& listener : listeners) listener(*this);
}

}  // namespace ember
