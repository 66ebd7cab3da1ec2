// Localization record: read by its field list alone.

#include "game/config/loc/LocalizationRecord.h"

#include "game/config/FieldReading.h"

namespace ember::cfg::loc {

Localization::Localization(RecordReader& reader) { readFields(*this, reader); }

}  // namespace ember::cfg::loc
