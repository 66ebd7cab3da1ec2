// TechTreeMgr: the current tree.

#include "game/progression/TechTreeMgr.h"

namespace ember {

void TechTreeMgr::SetCurTree(std::shared_ptr<TechTree> tree) {
  if (_curTree) _curTree->Destroy();
  _curTree = std::move(tree);
}

void TechTreeMgr::Reset() {
  if (_curTree) _curTree->Destroy();
  _curTree.reset();
}

void TechTreeMgr::onDestroy() { _curTree.reset(); }

}  // namespace ember
