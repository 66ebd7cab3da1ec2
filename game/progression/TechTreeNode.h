// TechTreeNode: one node of the ship's tech tree: grid place, price, children, bound boost and
// its state. A plain object owned by its TechTree. Every state change calls onStateChange, then
// sends Evt_TechTreeNodeStateChange (on which the Player grants the boost of an Unlocked node).
#pragma once

#include "game/config/tech/TechTreeNodeRecord.h"
#include "game/framework/ModelBinding.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ember {

class TechTreeNode final : public ISetConfig<std::shared_ptr<const cfg::tech::TechTreeNode>> {
 public:
  using Record = cfg::tech::TechTreeNode;
  enum class ETechTreeNodeState : std::int32_t { CostEnergy = 0, Unlocked = 1, Locked = 2 };
  struct Index {
    std::int32_t x = 0, y = 0;
    friend auto operator<=>(const Index&, const Index&) = default;
  };
  using Listener = std::function<void(TechTreeNode&)>;

  void SetConfig(std::shared_ptr<const Record> record) override;
  void AddParentNode(const std::string& id) { _parentNodeSet.insert(id); }
  // Stores the state, calls onStateChange, sends the message; all also when nothing changed.
  void SetNodeState(ETechTreeNodeState state);

  ETechTreeNodeState State() const { return _nodeState; }
  const std::string& Id() const;
  Index GetIndex() const { return _index; }
  const std::vector<std::string>& ChildNodes() const;
  std::int32_t UnlockCost() const { return _unlockCost; }
  void SetUnlockCost(std::int32_t cost) { _unlockCost = cost; }
  const std::string& BindBoostID() const;
  const std::set<std::string>& ParentNodeSet() const { return _parentNodeSet; }

  // Listeners in subscription order; node views follow one node through onStateChange.
  std::vector<Listener> onStateChange;
  std::vector<Listener> onDestroy;
  void StateChangeHandler();
  void DestroyHandler();
  void Destroy() { DestroyHandler(); }

 private:
  const Record& record() const;

  std::shared_ptr<const Record> _cfgData;
  ETechTreeNodeState _nodeState = ETechTreeNodeState::CostEnergy;
  Index _index;
  std::int32_t _unlockCost = 0;
  std::set<std::string> _parentNodeSet;
};

}  // namespace ember
