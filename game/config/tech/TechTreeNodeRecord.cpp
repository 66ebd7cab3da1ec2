// TechTreeNode record: read by its field list alone.

#include "game/config/tech/TechTreeNodeRecord.h"

#include "game/config/FieldReading.h"

namespace ember::cfg::tech {

TechTreeNode::TechTreeNode(RecordReader& reader) { readFields(*this, reader); }

}  // namespace ember::cfg::tech
