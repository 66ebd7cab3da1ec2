// TechTreeHelper: building the ship's tree and buying nodes.

#include "game/progression/TechTreeHelper.h"

#include "engine/core/Errors.h"

#include "game/framework/ConfigMgr.h"
#include "game/progression/Energy.h"
#include "game/progression/PlayerParts.h"
#include "game/progression/SkillHelper.h"
#include "game/progression/TechTreeMgr.h"

namespace ember {

using State = TechTreeNode::ETechTreeNodeState;

namespace {
TechTreeMgr* playerTreeMgr() { return CurrentPlayerParts().techTreeMgr; }
}  // namespace

TechTree* TechTreeHelper::currentTree() {
  TechTreeMgr* mgr = playerTreeMgr();
  // A borrowed pointer: the manager's shared_ptr keeps the tree alive, so don't hold it across a
  // SetCurTree or Reset.
  return mgr ? mgr->CurTree().get() : nullptr;
}

std::shared_ptr<TechTree> TechTreeHelper::CreateTechTree(std::string_view id) {
  const auto& tables = ConfigMgr::Instance()->Tables();
  if (!tables)
    throw eng::UsageError(
        "TechTreeHelper::CreateTechTree before any tables were loaded; GameMain loads them when it starts");
  // Looked up before anything is built, so an unknown id throws while the current tree is still in
  // place.
  auto record = tables->TbTechTree().Get(id);  // KeyError naming the table
  auto tree = std::make_shared<TechTree>();
  tree->SetConfig(record);  // sends Evt_TechTreeInit while the previous tree is still current
  // The previous tree is destroyed here, so its Evt_TechTreeDestroy follows the new tree's
  // Evt_TechTreeInit. Without a manager the tree is only returned.
  if (TechTreeMgr* mgr = playerTreeMgr()) mgr->SetCurTree(tree);
  return tree;
}

bool TechTreeHelper::CanPlayerUnlockNode(std::string_view nodeId) {
  TechTree* tree = currentTree();
  const TechTreeNode* node = tree ? tree->GetNode(nodeId) : nullptr;
  return node && CanPlayerUnlockNode(*node);
}

bool TechTreeHelper::CanPlayerUnlockNode(const TechTreeNode& node) {
  const ember::Energy* energy = CurrentPlayerParts().energy;
  // The price itself is enough: with a cost of 5, an energy of 5 buys the node and 4 does not.
  return node.State() == State::CostEnergy && energy && energy->Value() >= node.UnlockCost();
}

// ignoreRule skips the payment as well as the check, so even a Locked node opens, and no energy
// component is needed.
bool TechTreeHelper::UnlockNode(std::string_view nodeId, bool ignoreRule) {
  TechTree* tree = currentTree();
  if (!tree) return false;
  TechTreeNode* node = tree->GetNode(nodeId);
  if (!node || node->State() == State::Unlocked) return false;
  if (!ignoreRule) {
    // Passing this check also proves that the player has an energy component, which the payment
    // relies on.
    if (!CanPlayerUnlockNode(*node)) return false;
    // Paid before the state changes: the energy message comes before the boost's messages.
    CurrentPlayerParts().energy->SetEnergyChange(-std::int64_t{node->UnlockCost()});
  }
  return tree->UnlockNode(nodeId);
}

bool TechTreeHelper::LockNode(std::string_view id) {
  TechTree* tree = currentTree();
  return tree && tree->LockNode(id);
}

// The result tells whether the tree holds the boost, not whether it was granted: false means it
// went through SkillHelper instead.
bool TechTreeHelper::GainBoostDirectly(TechTreeMgr& mgr, std::string_view boostId) {
  bool found = false;
  if (const auto& tree = mgr.CurTree()) {
    const auto nodes = tree->Nodes();  // a copy: unlocking sends messages whose listeners may look
    for (const auto& node : nodes) {
      if (node->BindBoostID() != boostId) continue;
      // A node already unlocked still counts as found, but sends no second state message.
      if (node->State() != State::Unlocked) tree->UnlockNode(node->Id());
      found = true;
    }
  }
  if (found) return true;
  // Also reached when there is no current tree.
  SkillHelper::GainSkillDirectly(boostId, ESkillPlace::Bar);
  return false;
}

}  // namespace ember
