// Small value types of the engine: 2D/3D vectors and an RGBA colour (floats, 0..1).
// Plain data; no SIMD, no hidden state.
#pragma once

#include <cmath>

namespace eng {

// Vector and colour arithmetic passed by value, with no checks on ranges. Vec2 turns into Vec3
// implicitly with z = 0, so the Vec3 functions also take 2D arguments, while going back needs an
// explicit xy(). Equality is exact float comparison without tolerance, so results that differ by
// rounding compare unequal.
struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as 2D code mixes both freely
  constexpr Vec2 xy() const { return {x, y}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

// Component-wise product and quotient (scales).
constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Undoes scaled() on each axis whose factor is not 0. A zero factor gives 0 instead of infinity or
// NaN: (6, 4, 5) by (2, 0, 1) gives (3, 0, 5).
constexpr Vec3 unscaled(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// A default Color is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// t is not clamped, so values outside 0..1 extrapolate: lerp(2, 6, 1.5) is 8. Pass t through
// clamp01 first where that matters.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and comes back unchanged.
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Blends alpha like the other channels. The float overload has to be declared above this one,
// since calls with float arguments find only what is already declared.
constexpr Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace eng
