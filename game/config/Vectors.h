// vector2, vector3, vector4: small float value types of the table format. No table uses them
// yet; they read by the same rules as records but have no type id. Kept in one file pair as
// the three are one concept at three sizes.
#pragma once

#include "game/config/RecordReader.h"

#include <string>

namespace ember::cfg {

class Tables;

struct vector2 {
  float X = 0;
  float Y = 0;

  vector2() = default;
  explicit vector2(RecordReader& reader);
  static vector2 Deserializevector2(RecordReader& reader) { return vector2(reader); }
  void ResolveRef(const Tables& /*tables*/) const {}
  std::string ToString() const;
};

struct vector3 {
  float X = 0;
  float Y = 0;
  float Z = 0;

  vector3() = default;
  explicit vector3(RecordReader& reader);
  static vector3 Deserializevector3(RecordReader& reader) { return vector3(reader); }
  void ResolveRef(const Tables& /*tables*/) const {}
  std::string ToString() const;
};

struct vector4 {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;

  vector4() = default;
  explicit vector4(RecordReader& reader);
  static vector4 Deserializevector4(RecordReader& reader) { return vector4(reader); }
  void ResolveRef(const Tables& /*tables*/) const {}
  std::string ToString() const;
};

}  // namespace ember::cfg
