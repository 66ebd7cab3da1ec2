// TechTree record: read by its field list, nodes included.

#include "game/config/tech/TechTreeRecord.h"

#include "game/config/FieldReading.h"

namespace ember::cfg::tech {

TechTree::TechTree(RecordReader& reader) { readFields(*this, reader); }

}  // namespace ember::cfg::tech
