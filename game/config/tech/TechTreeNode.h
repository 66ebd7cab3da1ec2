// TechTreeNode (table record): one node of a tech tree, nested in its tree's record only.
// Repeated node ids or grid places are the tree builder's to report, not the reader's.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/RecordReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cfg {
class Tables;
}

namespace ember::cfg::tech {

class TechTreeNode final : public ConfigRecord {
 public:
  static constexpr std::string_view kKeyField = "NodeID";
  static constexpr std::int32_t kTypeId = 942925806;  // the format's __ID__

  explicit TechTreeNode(RecordReader& reader);
  static std::shared_ptr<TechTreeNode> DeserializeTechTreeNode(RecordReader& reader);

  void ResolveRef(const Tables& tables) const;  // nothing to resolve
  std::int32_t GetTypeId() const override { return kTypeId; }
  std::string ToString() const override;

  std::string NodeID;
  std::int32_t IndexX = 0;              // column in the tree's grid
  std::int32_t IndexY = 0;              // row in the tree's grid
  std::vector<std::string> ChildNodes;  // NodeIDs of the same tree
  std::int32_t UnlockCost = 0;          // energy
  std::string BindBoostID;              // a TbBoost key
};

}  // namespace ember::cfg::tech
