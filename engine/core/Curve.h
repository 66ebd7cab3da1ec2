// Curve: an editable animation curve of keys (time, value, tangents), evaluated as cubic Hermite
// segments and clamped before the first and after the last key. A value type: copies are
// independent (copy on purpose when two users must not share edits).
#pragma once

#include <vector>

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);
  static Curve linear(float t0, float v0, float t1, float v1);
  static Curve constant(float t0, float t1, float value);

  float evaluate(float time) const;  // 0 with no keys
  int addKey(Keyframe key);          // inserted in time order; returns its index
  void clear() { m_keys.clear(); }
  const std::vector<Keyframe>& keys() const { return m_keys; }
  void setKeys(std::vector<Keyframe> keys);  // sorted by time
  void moveKey(int index, Keyframe key);     // throws std::out_of_range
  bool empty() const { return m_keys.empty(); }
  float startTime() const { return m_keys.empty() ? 0 : m_keys.front().time; }
  float endTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

 private:
  std::vector<Keyframe> m_keys;
};

}  // namespace eng
