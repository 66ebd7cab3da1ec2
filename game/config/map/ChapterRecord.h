// Chapter (table record): a chapter's id and its levels in file order. Levels are read as part of
// the chapter, so a bad level fails the chapter. A level id used twice in one chapter is refused:
// the level manager keys a chapter's levels by id.
#pragma once

#include "game/config/ConfigRecord.h"
#include "game/config/map/LevelRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ember::cfg::map {

class Chapter final : public TableRecord<Chapter> {
 public:
  static constexpr std::int32_t kTypeId = 215985563;  // the format's __ID__

  explicit Chapter(RecordReader& reader);
  static std::shared_ptr<Chapter> DeserializeChapter(RecordReader& reader) { return std::make_shared<Chapter>(reader); }

  // Walks the levels, whose own step links nothing.
  void ResolveRef(const Tables& tables) const {
    for (const auto& level : Level) level->ResolveRef(tables);
  }

  std::string ChapterID;
  std::vector<std::shared_ptr<const map::Level>> Level;  // the format's name; qualify the type here

  static constexpr auto Fields() {
    return std::tuple{keyField("ChapterID", &Chapter::ChapterID), field("Level", &Chapter::Level)};
  }
};

}  // namespace ember::cfg::map
