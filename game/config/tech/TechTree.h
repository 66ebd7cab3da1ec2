// TechTree (table record): a tree's id and its nodes in file order; the gameplay tree is built
// from it when a ship is given.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/RecordReader.h"
#include "game/config/tech/TechTreeNode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cfg {
class Tables;
}

namespace ember::cfg::tech {

class TechTree final : public ConfigRecord {
 public:
  using KeyType = std::string;
  static constexpr std::string_view kKeyField = "TechTreeID";
  static constexpr std::int32_t kTypeId = 915508172;  // the format's __ID__

  explicit TechTree(RecordReader& reader);
  static std::shared_ptr<TechTree> DeserializeTechTree(RecordReader& reader);

  const KeyType& key() const { return TechTreeID; }
  void ResolveRef(const Tables& tables);
  std::int32_t GetTypeId() const override { return kTypeId; }
  std::string ToString() const override;

  std::string TechTreeID;
  std::vector<std::shared_ptr<const TechTreeNode>> TechTreeNodeList;
};

}  // namespace ember::cfg::tech
