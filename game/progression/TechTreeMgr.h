// TechTreeMgr: holds the run's current tech tree; a component on the player object, reached
// through the Player. Replacing the tree destroys the previous one first.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/ModelBinding.h"
#include "game/progression/TechTree.h"

#include <memory>
#include <string_view>

namespace ember {

class TechTreeMgr final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "TechTreeMgr";

  const std::shared_ptr<TechTree>& CurTree() const { return _curTree; }
  void SetCurTree(std::shared_ptr<TechTree> tree);  // destroys the current tree first

  // Forwarded to the current tree (null or false without one); nothing in the game calls them.
  TechTreeNode* GetNode(std::string_view id) const;
  bool LockNode(std::string_view id);
  bool UnlockNode(std::string_view id);

  void Reset() override;  // destroys and drops the current tree

 protected:
  void onDestroy() override;  // NOTE: the tree is dropped without its destroy message: the bus may be gone

 private:
  std::shared_ptr<TechTree> _curTree;
};

}  // namespace ember
