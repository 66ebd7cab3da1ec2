// vector2, vector3, vector4: read by their field lists alone.

#include "game/config/Vectors.h"

#include "game/config/FieldReading.h"

namespace ember::cfg {

vector2::vector2(RecordReader& reader) { readFields(*this, reader); }
vector3::vector3(RecordReader& reader) { readFields(*this, reader); }
vector4::vector4(RecordReader& reader) { readFields(*this, reader); }

}  // namespace ember::cfg
