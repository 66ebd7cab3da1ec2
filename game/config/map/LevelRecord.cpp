// Level record: the checks that stand in for failures the level would otherwise meet only when
// entered, mid-run.

#include "game/config/map/LevelRecord.h"

#include "game/config/DecimalText.h"
#include "game/config/FieldReading.h"

#include <algorithm>

namespace ember::cfg::map {

namespace {

constexpr std::size_t kElementsNumRowEntries = 2;  // particles per pile, number of piles
constexpr std::size_t kTutorialCoordinates = 2;    // column, row; the plugin id follows

std::string entriesText(std::size_t count) { return "an array of " + std::to_string(count) + " elements"; }

}  // namespace

Level::Level(RecordReader& reader) {
  readFields(*this, reader);

  // Each method reads only its own fields, so only those are held to its rules.
  switch (MapGenerateMethod) {
    case EMapGenerateMethod::Default:
      checkElementsNum(reader);
      break;
    case EMapGenerateMethod::Tutorial:
      checkTutorialPlugins(reader);
      break;
    default:
      reader.fail(reader.fieldPath("MapGenerateMethod"), "0 (Tutorial) or 1 (Default)",
                  "the number " + std::to_string(static_cast<std::int32_t>(MapGenerateMethod)));
  }
}

void Level::checkElementsNum(const RecordReader& reader) const {
  for (std::size_t i = 0; i < ElementsNum.size(); ++i) {
    if (ElementsNum[i].size() < kElementsNumRowEntries) {
      reader.fail(reader.elementPath("ElementsNum", i), "a row of two numbers: particles per pile, number of piles",
                  entriesText(ElementsNum[i].size()));
    }
  }
}

void Level::checkTutorialPlugins(const RecordReader& reader) const {
  // Fewer than three entries play (the row reads 0, the plugin id is empty); a coordinate that is
  // no decimal integer would fail the chapter's load mid-run.
  const std::size_t coordinates = std::min(TutorialPluginsData.size(), kTutorialCoordinates);
  for (std::size_t i = 0; i < coordinates; ++i) {
    const Json entry(TutorialPluginsData[i]);
    if (!parseDecimalInt32(TutorialPluginsData[i])) {
      reader.fail(reader.elementPath("TutorialPluginsData", i),
                  i == 0 ? "a column as decimal text, e.g. \"3\"" : "a row as decimal text, e.g. \"0\"",
                  describeJson(&entry));
    }
  }
}

}  // namespace ember::cfg::map
