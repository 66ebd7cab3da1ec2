// TechTree: the graph of nodes of one tree record. Building it locks every node, unlocks the
// cost-0 ones (their boosts are granted then), opens the parentless ones and sends Evt_TechTreeInit.
// A bought node stays bought: opening the children of an unlocked node skips those already
// unlocked. Owned by the TechTreeMgr (shared with the lab view); main thread.
#pragma once

#include "game/config/tech/TechTreeRecord.h"
#include "game/framework/ModelBinding.h"
#include "game/progression/TechTreeNode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class TechTree final : public ISetConfig<std::shared_ptr<const cfg::tech::TechTree>> {
 public:
  using Record = cfg::tech::TechTree;
  using Listener = std::function<void(TechTree&)>;

  // Builds the nodes and their first states, then sends Evt_TechTreeInit.
  void SetConfig(std::shared_ptr<const Record> record) override;

  // The first node of that id; null after the error line "Map中不存在<id>的节点".
  TechTreeNode* GetNode(std::string_view id) const;
  bool LockNode(std::string_view id);
  // Unlocks without cost or rule, then opens the children whose parents are all unlocked.
  bool UnlockNode(std::string_view id);
  void ChangeHeadNodeToCostEnergy();
  void CheckChildNodesCanCostEnergy(const TechTreeNode& node);
  // Tells each node, empties the node list, then sends Evt_TechTreeDestroy and calls OnDestroy.
  void Destroy();
  void DestroyHandler();

  const std::string& Id() const;
  // Node list in record order (repeated ids included); valid until Destroy.
  const std::vector<std::shared_ptr<TechTreeNode>>& Nodes() const { return _treeNodeList; }
  std::int32_t MaxX() const { return _maxX; }
  std::int32_t MaxY() const { return _maxY; }

  std::vector<Listener> OnDestroy;

 private:
  std::shared_ptr<const Record> _cfgData;
  std::int32_t _maxX = 0;
  std::int32_t _maxY = 0;
  std::vector<std::shared_ptr<TechTreeNode>> _treeNodeList;
  std::map<TechTreeNode::Index, std::shared_ptr<TechTreeNode>> _indexMap;
  std::map<std::string, std::shared_ptr<TechTreeNode>, std::less<>> _idMap;
};

}  // namespace ember
