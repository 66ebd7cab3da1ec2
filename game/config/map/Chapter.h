// Chapter (table record): a chapter's id and its levels in file order. A level id used twice in
// one chapter is refused: the level manager keys a chapter's levels by id.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/RecordReader.h"
#include "game/config/map/Level.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cfg {
class Tables;
}

namespace ember::cfg::map {

class Chapter final : public ConfigRecord {
 public:
  using KeyType = std::string;
  static constexpr std::string_view kKeyField = "ChapterID";
  static constexpr std::int32_t kTypeId = 215985563;  // the format's __ID__

  explicit Chapter(RecordReader& reader);
  static std::shared_ptr<Chapter> DeserializeChapter(RecordReader& reader);

  const KeyType& key() const { return ChapterID; }
  void ResolveRef(const Tables& tables);
  std::int32_t GetTypeId() const override { return kTypeId; }
  std::string ToString() const override;

  std::string ChapterID;
  std::vector<std::shared_ptr<const map::Level>> Level;  // the format's name; qualify the type here
};

}  // namespace ember::cfg::map
