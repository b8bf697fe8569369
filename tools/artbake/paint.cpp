/*
 * Builds colour functions that are evaluated once per point, plus repeatable noise. Linear and
 * Radial turn a point into a position t and let SampleStops blend the colours; Fbm sums Noise,
 * which interpolates Hash values at grid corners.
 */
#include "paint.h"

#include <cmath>

namespace art {

Paint Solid(RGBA c) {
  return [c](V2) { return c; };
}

RGBA SampleStops(const Stops& stops, float t) {
  if (stops.empty()) return kClear;
  // The search expects stops sorted by position; t outside their range takes the nearest end
  // colour.
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].first) {
      float span = stops[i].first - stops[i - 1].first;
      float u = span > 1e-6f ? (t - stops[i - 1].first) / span : 1.0f;
      return Mix(stops[i - 1].second, stops[i].second, u);
    }
  }
  return stops.back().second;
}

Paint Linear(V2 p0, V2 p1, Stops stops) {
  V2 d = p1 - p0;
  // Dividing by the squared length makes t 0 at p0 and 1 at p1; the minimum covers coinciding
  // points.
  float inv = 1.0f / std::max(Dot(d, d), 1e-9f);
  return [=](V2 p) { return SampleStops(stops, Dot(p - p0, d) * inv); };
}

Paint Radial(V2 centre, float radius, Stops stops, V2 squash) {
  return [=](V2 p) { return SampleStops(stops, Len((p - centre) / squash) / radius); };
}

float Hash(int a, int b) {
  uint32_t h = static_cast<uint32_t>(a) * 0x8da6b343u ^ static_cast<uint32_t>(b) * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffffff) / 16777215.0f;
}

float Noise(V2 p, int seed) {
  // Floor, unlike a plain cast, keeps negative cells continuous: -0.25 lies in cell -1 at fraction
  // 0.75.
  float fx = std::floor(p.x), fy = std::floor(p.y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = p.x - fx, ty = p.y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto h = [&](int x, int y) { return Hash(x + seed * 7919, y - seed * 104729); };
  float a = Lerp(h(ix, iy), h(ix + 1, iy), tx);
  float b = Lerp(h(ix, iy + 1), h(ix + 1, iy + 1), tx);
  return Lerp(a, b, ty);
}

float Fbm(V2 p, int octaves, int seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(p, seed + i) * amp;
    norm += amp;
    p = p * 2.03f + V2{17.1f, 9.7f};
    amp *= 0.5f;
  }
  // Dividing by the summed weights, 0.875 for three octaves, keeps the result in 0..1; octaves
  // must be at least 1.
  return sum / norm;
}

}  // namespace art
