// Spaceship record: read by its field list alone.

#include "game/config/tech/SpaceshipRecord.h"

#include "game/config/FieldReading.h"

namespace ember::cfg::tech {

Spaceship::Spaceship(RecordReader& reader) { readFields(*this, reader); }

}  // namespace ember::cfg::tech
