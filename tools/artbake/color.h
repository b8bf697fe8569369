// Straight (non-premultiplied) RGBA colours in 0..1.
#pragma once
#include <cstdint>

#include "geom.h"

namespace art {

struct RGBA {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
inline RGBA Hex(uint32_t rgb, float a = 1) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
inline RGBA WithAlpha(RGBA c, float a) { return {c.r, c.g, c.b, a}; }
inline RGBA Mix(RGBA p, RGBA q, float t) {
  return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}
// Towards black (t > 0) keeping alpha.
inline RGBA Shade(RGBA c, float t) { return Mix(c, RGBA{0, 0, 0, c.a}, t); }
// Towards white (t > 0) keeping alpha.
inline RGBA Tint(RGBA c, float t) { return Mix(c, RGBA{1, 1, 1, c.a}, t); }

const RGBA kWhite{1, 1, 1, 1};
const RGBA kBlack{0, 0, 0, 1};
const RGBA kClear{0, 0, 0, 0};

}  // namespace art
