// Chapter record: levels are read as part of the chapter, so a bad level fails the chapter.

#include "game/config/map/Chapter.h"

#include "game/config/RecordText.h"

#include <map>

namespace ember::cfg::map {

Chapter::Chapter(RecordReader& reader) : ChapterID(reader.text("ChapterID")) {
  // Comes before the levels are read, so that a fault in one of them can name this chapter.
  reader.identify(kKeyField, ChapterID);
  const auto levels = reader.list<map::Level>("Level");

  // The keys are views into the LevelID strings that levels keeps alive, so levels must outlive
  // this map.
  std::map<std::string_view, std::size_t> firstIndex;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // emplace leaves an existing entry untouched: with ids a, b, a the call at i = 2 gives isNew
    // false and it->second 0, so the message points back to Level[0].
    const auto [it, isNew] = firstIndex.emplace(levels[i]->LevelID, i);
    if (!isNew) {
      const Json id(levels[i]->LevelID);
      reader.fail(
          reader.elementPath("Level", i) + ".LevelID",
          "a LevelID not used by another level of this chapter (Level[" + std::to_string(it->second) + "] has it)",
          describeJson(&id));
    }
  }
  Level.assign(levels.begin(), levels.end());
}

std::shared_ptr<Chapter> Chapter::DeserializeChapter(RecordReader& reader) { return std::make_shared<Chapter>(reader); }

void Chapter::ResolveRef(const Tables& tables) {
  for (const auto& level : Level) level->ResolveRef(tables);
}

std::string Chapter::ToString() const { return RecordText().add("ChapterID", ChapterID).add("Level", Level).str(); }

}  // namespace ember::cfg::map
