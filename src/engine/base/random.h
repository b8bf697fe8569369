// The game's one pseudo-random generator. PCG32 (XSH RR) written out, with
// integer ranges drawn by rejection, so a seed gives the same numbers on
// every machine and standard library: replays and bots depend on it.
#pragma once
#include <cstdint>

namespace fw {

class Rng {
 public:
  explicit Rng(uint64_t seed = kDefaultSeed) { Seed(seed); }

  // stream picks one of 2^63 independent sequences; seed 42 on stream 54
  // gives the published PCG32 reference output.
  void Seed(uint64_t seed, uint64_t stream = kDefaultStream);
  uint32_t NextU32();
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is
  // empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  float Value();

  static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
  static constexpr uint64_t kDefaultStream = 0x6d1f9c4a3e5b2701ULL;

 private:
  uint64_t state_ = 0;
  uint64_t increment_ = 1;  // odd
};

// The generator of the game running now (see engine/runtime/runtime.h):
// every random draw of a game goes through its one generator.
Rng& Random();

}  // namespace fw
