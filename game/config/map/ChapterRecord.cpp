// Chapter record: the repeated-level check runs once all levels are read.

#include "game/config/map/ChapterRecord.h"

#include "game/config/FieldReading.h"

#include <map>

namespace ember::cfg::map {

Chapter::Chapter(RecordReader& reader) {
  // Must run before the loop, which checks the Level member filled here; an empty list passes.
  readFields(*this, reader);

  // Keys view strings owned by the levels, which must stay alive while the map is used.
  std::map<std::string_view, std::size_t> firstIndex;
  for (std::size_t i = 0; i < Level.size(); ++i) {
    // A repeat inserts nothing, so it->second stays the first index.
    const auto [it, isNew] = firstIndex.emplace(Level[i]->LevelID, i);
    if (!isNew) {
      const Json id(Level[i]->LevelID);
      reader.fail(
          reader.elementPath("Level", i) + ".LevelID",
          "a LevelID not used by another level of this chapter (Level[" + std::to_string(it->second) + "] has it)",
          describeJson(&id));
    }
  }
}

}  // namespace ember::cfg::map
