/*
 * Steps a 64-bit state and scrambles its previous value into 32 bits; the ranges are built on
 * those draws.
 */
#include "engine/base/random.h"

#include <string>

#include "engine/base/log.h"

namespace fw {

void Rng::Seed(uint64_t seed, uint64_t stream) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  increment_ = (stream << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Rng::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Rng::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    if (maxExclusive < minInclusive)
      log::Warning("Random range " + std::to_string(minInclusive) + ".." + std::to_string(maxExclusive) +
                   " is reversed; returning its minimum");
    return minInclusive;
  }
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Draws below `threshold` would favour the low residues; skip them.
  uint32_t threshold = (0u - span) % span;
  // For a span of 6 the threshold is 4: skipping 0 to 3 leaves 4294967292 values, a multiple of 6.
  uint32_t r = NextU32();
  while (r < threshold) r = NextU32();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float Rng::Range(float min, float max) {
  return static_cast<float>(min + (static_cast<double>(max) - min) * (NextU32() / 4294967295.0));
}

float Rng::Value() { return static_cast<float>(NextU32() / 4294967295.0); }

// Random() is the current runtime's (engine/runtime).

}  // namespace fw
