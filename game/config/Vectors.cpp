// Vectors: lower-case JSON keys and labels ("x", "y", "z", "w").

#include "game/config/Vectors.h"

#include "game/config/RecordText.h"

namespace ember::cfg {

vector2::vector2(RecordReader& reader) : X(reader.float32("x")), Y(reader.float32("y")) {}

vector3::vector3(RecordReader& reader) : X(reader.float32("x")), Y(reader.float32("y")), Z(reader.float32("z")) {}

vector4::vector4(RecordReader& reader)
    : X(reader.float32("x")), Y(reader.float32("y")), Z(reader.float32("z")), W(reader.float32("w")) {}

std::string vector2::ToString() const { return RecordText().add("x", X).add("y", Y).str(); }

std::string vector3::ToString() const { return RecordText().add("x", X).add("y", Y).add("z", Z).str(); }

std::string vector4::ToString() const { return RecordText().add("x", X).add("y", Y).add("z", Z).add("w", W).str(); }

}  // namespace ember::cfg
