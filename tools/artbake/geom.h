// 2D vector maths for the art baker. Units are @1x pixels, y grows downwards.
#pragma once
#include <algorithm>
#include <cmath>

namespace art {

// Supplies the vector arithmetic, interpolation and angle helpers that the drawing code builds on.
// Everything is a pure function on values, and because y grows downwards, positive angles turn
// clockwise on screen.
constexpr float kPi = 3.14159265358979f;

struct V2 {
  float x = 0, y = 0;
  friend V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
  friend V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
  friend V2 operator-(V2 a) { return {-a.x, -a.y}; }
  friend V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
  friend V2 operator*(float s, V2 a) { return {a.x * s, a.y * s}; }
  friend V2 operator*(V2 a, V2 b) { return {a.x * b.x, a.y * b.y}; }
  friend V2 operator/(V2 a, V2 b) { return {a.x / b.x, a.y / b.y}; }
  friend V2 operator/(V2 a, float s) { return {a.x / s, a.y / s}; }
};

inline float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
inline float Len(V2 a) { return std::sqrt(Dot(a, a)); }
// A vector shorter than about 1e-9 gives zero instead of a division by almost nothing, so the
// result is not always of unit length.
inline V2 Norm(V2 a) {
  float l = Len(a);
  return l > 1e-9f ? a / l : V2{0, 0};
}
inline V2 Perp(V2 a) { return {-a.y, a.x}; }
inline V2 Lerp(V2 a, V2 b, float t) { return a + (b - a) * t; }
// t is not clamped, so values outside 0..1 extrapolate.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases from 0 at e0 to 1 at e1, which must differ. Over 0..1, v = 0.25 gives 0.0625 * 2.5 =
// 0.156.
inline float Smooth(float e0, float e1, float v) {
  float t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
// Rotates around the origin; positive angles turn clockwise on screen.
inline V2 Rot(V2 p, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}
inline V2 Polar(float radians, float r) { return {std::cos(radians) * r, std::sin(radians) * r}; }
inline float Deg(float degrees) { return degrees * kPi / 180.0f; }

}  // namespace art
