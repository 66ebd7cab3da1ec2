// TechTreeNode (table record): one node of a tech tree, nested in its tree's record only.
// Repeated node ids or grid places are the tree builder's to report, not the reader's.
#pragma once

#include "game/config/ConfigRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ember::cfg::tech {

class TechTreeNode final : public TableRecord<TechTreeNode> {
 public:
  static constexpr std::int32_t kTypeId = 942925806;  // the format's __ID__

  explicit TechTreeNode(RecordReader& reader);
  static std::shared_ptr<TechTreeNode> DeserializeTechTreeNode(RecordReader& reader) {
    return std::make_shared<TechTreeNode>(reader);
  }

  std::string NodeID;
  std::int32_t IndexX = 0;              // column in the tree's grid
  std::int32_t IndexY = 0;              // row in the tree's grid
  std::vector<std::string> ChildNodes;  // NodeIDs of the same tree
  std::int32_t UnlockCost = 0;          // energy
  std::string BindBoostID;              // a TbBoost key

  static constexpr auto Fields() {
    return std::tuple{keyField("NodeID", &TechTreeNode::NodeID),      field("IndexX", &TechTreeNode::IndexX),
                      field("IndexY", &TechTreeNode::IndexY),         field("ChildNodes", &TechTreeNode::ChildNodes),
                      field("UnlockCost", &TechTreeNode::UnlockCost), field("BindBoostID", &TechTreeNode::BindBoostID)};
  }
};

}  // namespace ember::cfg::tech
