// TechTreeHelper: the entry points of the tech tree, used by the Player (building the ship's
// tree) and the lab (buying a node). Works on the current tree of the scene player's TechTreeMgr.
#pragma once

#include "game/progression/TechTree.h"

#include <memory>
#include <string_view>

namespace ember {

class TechTreeMgr;

class TechTreeHelper {
 public:
  // Builds the tree of that record (a KeyError when the table lacks it) and makes it current.
  static std::shared_ptr<TechTree> CreateTechTree(std::string_view id);
  // The node can be bought: CostEnergy, and the player's energy is at least its price. By id, a
  // node the current tree lacks is logged and cannot be bought.
  static bool CanPlayerUnlockNode(std::string_view nodeId);
  static bool CanPlayerUnlockNode(const TechTreeNode& node);
  // Buys a node: refused when missing, unlocked, or (unless ignoreRule) not affordable; the price
  // is paid before the node's state changes. Returns whether it was unlocked.
  static bool UnlockNode(std::string_view nodeId, bool ignoreRule);
  // The current tree's LockNode; false without a tree. Nothing in the game calls it.
  static bool LockNode(std::string_view id);
  // Unlocks every node bound to the boost (free); a boost bound to none goes to the boost bar.
  static bool GainBoostDirectly(TechTreeMgr& mgr, std::string_view boostId);
  static bool IsNodeDefaultUnlocked(int unlockCost) { return unlockCost == 0; }  // no caller

 private:
  static TechTree* currentTree();  // null when there is no player or no tree
};

}  // namespace ember
