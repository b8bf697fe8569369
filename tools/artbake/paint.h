// Paints: what colour a filled shape takes at each point.
#pragma once
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "color.h"

namespace art {

using Paint = std::function<RGBA(V2)>;
using Stops = std::vector<std::pair<float, RGBA>>;

Paint Solid(RGBA c);
// Colour along the line p0 -> p1, clamped at both ends.
Paint Linear(V2 p0, V2 p1, Stops stops);
// Colour by distance from `centre`, 0 at the centre and 1 at `radius`.
// `squash` stretches the rings (1, 1 is round).
Paint Radial(V2 centre, float radius, Stops stops, V2 squash = {1, 1});
RGBA SampleStops(const Stops& stops, float t);

// Deterministic value noise in 0..1 and its fractal sum.
float Noise(V2 p, int seed);
float Fbm(V2 p, int octaves, int seed);
// A hash in 0..1 of two integers, for scattering details.
float Hash(int a, int b);

}  // namespace art
