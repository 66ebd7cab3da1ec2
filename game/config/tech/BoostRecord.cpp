// Boost record: read by its field list alone.

#include "game/config/tech/BoostRecord.h"

#include "game/config/FieldReading.h"

namespace ember::cfg::tech {

Boost::Boost(RecordReader& reader) { readFields(*this, reader); }

}  // namespace ember::cfg::tech
