// TechTree record: nodes are read as part of the tree, so a bad node fails the tree.

#include "game/config/tech/TechTree.h"

#include "game/config/RecordText.h"

namespace ember::cfg::tech {

TechTree::TechTree(RecordReader& reader) : TechTreeID(reader.text("TechTreeID")) {
  reader.identify(kKeyField, TechTreeID);
  const auto nodes = reader.list<TechTreeNode>("TechTreeNodeList");
  TechTreeNodeList.assign(nodes.begin(), nodes.end());
}

std::shared_ptr<TechTree> TechTree::DeserializeTechTree(RecordReader& reader) {
  return std::make_shared<TechTree>(reader);
}

void TechTree::ResolveRef(const Tables& tables) {
  for (const auto& node : TechTreeNodeList) node->ResolveRef(tables);
}

std::string TechTree::ToString() const {
  return RecordText().add("TechTreeID", TechTreeID).add("TechTreeNodeList", TechTreeNodeList).str();
}

}  // namespace ember::cfg::tech
