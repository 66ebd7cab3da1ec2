// TechTreeMgr: the current tree.

#include "game/progression/TechTreeMgr.h"

namespace ember {

void TechTreeMgr::SetCurTree(std::shared_ptr<TechTree> tree) {
  // Destroyed while still current, so a listener to the destroy message still gets the old tree
  // from CurTree().
  if (_curTree) _curTree->Destroy();
  _curTree = std::move(tree);
}

TechTreeNode* TechTreeMgr::GetNode(std::string_view id) const { return _curTree ? _curTree->GetNode(id) : nullptr; }
bool TechTreeMgr::LockNode(std::string_view id) { return _curTree && _curTree->LockNode(id); }
bool TechTreeMgr::UnlockNode(std::string_view id) { return _curTree && _curTree->UnlockNode(id); }

void TechTreeMgr::Reset() {
  // Destroy sends its messages before the pointer is dropped, as in SetCurTree; without a tree
  // nothing is sent.
  if (_curTree) _curTree->Destroy();
  _curTree.reset();
}

void TechTreeMgr::onDestroy() { _curTree.reset(); }

}  // namespace ember
