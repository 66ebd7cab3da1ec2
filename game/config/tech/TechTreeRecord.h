// TechTree (table record): a tree's id and its nodes in file order; the gameplay tree is built
// from it when a ship is given. Nodes are read as part of the tree, so a bad node fails the tree.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/tech/TechTreeNodeRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ember::cfg::tech {

class TechTree final : public TableRecord<TechTree> {
 public:
  static constexpr std::int32_t kTypeId = 915508172;  // the format's __ID__

  explicit TechTree(RecordReader& reader);
  static std::shared_ptr<TechTree> DeserializeTechTree(RecordReader& reader) {
    return std::make_shared<TechTree>(reader);
  }

  // Walks the nodes, whose own step links nothing.
  void ResolveRef(const Tables& tables) const {
    for (const auto& node : TechTreeNodeList) node->ResolveRef(tables);
  }

  std::string TechTreeID;
  std::vector<std::shared_ptr<const TechTreeNode>> TechTreeNodeList;

  static constexpr auto Fields() {
    return std::tuple{keyField("TechTreeID", &TechTree::TechTreeID),
                      field("TechTreeNodeList", &TechTree::TechTreeNodeList)};
  }
};

}  // namespace ember::cfg::tech
