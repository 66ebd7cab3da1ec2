// TechTreeNode record: read in field order; the node id first so later errors name the node.

#include "game/config/tech/TechTreeNode.h"

#include "game/config/RecordText.h"

namespace ember::cfg::tech {

TechTreeNode::TechTreeNode(RecordReader& reader) : NodeID(reader.text("NodeID")) {
  reader.identify(kKeyField, NodeID);
  IndexX = reader.int32("IndexX");
  IndexY = reader.int32("IndexY");
  ChildNodes = reader.textList("ChildNodes");
  UnlockCost = reader.int32("UnlockCost");
  BindBoostID = reader.text("BindBoostID");
}

std::shared_ptr<TechTreeNode> TechTreeNode::DeserializeTechTreeNode(RecordReader& reader) {
  return std::make_shared<TechTreeNode>(reader);
}

void TechTreeNode::ResolveRef(const Tables& /*tables*/) const {}

std::string TechTreeNode::ToString() const {
  return RecordText()
      .add("NodeID", NodeID)
      .add("IndexX", IndexX)
      .add("IndexY", IndexY)
      .add("ChildNodes", ChildNodes)
      .add("UnlockCost", UnlockCost)
      .add("BindBoostID", BindBoostID)
      .str();
}

}  // namespace ember::cfg::tech
