// Curve: cubic Hermite between keys, tangents in value per second.

#include "engine/core/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

// Keeps keys sorted by time, the order evaluate's binary search relies on: setKeys sorts, addKey
// inserts in place, and moveKey removes and inserts again.
Curve::Curve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

Curve Curve::linear(float t0, float v0, float t1, float v1) {
  // Keys at the same time get slope 0 instead of a division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::constant(float t0, float t1, float value) { return Curve({{t0, value, 0, 0}, {t1, value, 0, 0}}); }

void Curve::setKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  m_keys = std::move(keys);
}

int Curve::addKey(Keyframe key) {
  // A key with the time of an existing one goes after it.
  auto it =
      std::upper_bound(m_keys.begin(), m_keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  it = m_keys.insert(it, key);
  return static_cast<int>(it - m_keys.begin());
}

void Curve::moveKey(int index, Keyframe key) {
  if (index < 0 || index >= static_cast<int>(m_keys.size()))
    throw std::out_of_range("Curve::moveKey(" + std::to_string(index) + ") with " + std::to_string(m_keys.size()) +
                            " keys");
  m_keys.erase(m_keys.begin() + index);
  // The index can change: with keys at 0, 1 and 2, moving the first to 1.5 puts it at index 1.
  addKey(key);
}

float Curve::evaluate(float time) const {
  if (m_keys.empty()) return 0;
  if (time <= m_keys.front().time) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;
  // The returns above handle both ends, so between them hi has a key before it.
  auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *hi;
  const Keyframe& a = *(hi - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float t = (time - a.time) / dt;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are per second, so dt scales them to the segment. From 0 to 10 in 2 seconds with
  // tangents 5, the middle gives 1.25 + 5 - 1.25 = 5.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace eng
