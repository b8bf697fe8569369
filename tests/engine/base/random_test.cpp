/*
 * Pins down the random generator: its exact output for a given seed, the bounds of its integer and
 * float ranges, and the generator that Random() hands to each thread. Most tests use a local Rng
 * with a fixed seed, so their draws are the same on every run. Only the last one goes through
 * Random().
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace fw {
namespace {

TEST(Random, MatchesThePublishedReferenceOutput) {
  // Replays and bot runs depend on this exact stream on every machine.
  Rng rng;
  rng.Seed(42, 54);
  const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t e : expected) EXPECT_EQ(rng.NextU32(), e);
}

TEST(Random, SameSeedSameSequenceAndReseedingRestarts) {
  // a and b share a seed, while c differs by one and must still give another sequence.
  Rng a(1234), b(1234), c(1235);
  std::vector<int> first, again;
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    int va = a.Range(0, 1000);
    first.push_back(va);
    EXPECT_EQ(va, b.Range(0, 1000));
    // Single draws may coincide by chance, so one difference among the 50 is enough.
    differs |= va != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.Seed(1234);
  for (int i = 0; i < 50; ++i) again.push_back(a.Range(0, 1000));
  EXPECT_EQ(first, again);
}

TEST(Random, IntegerRangeIsHalfOpenAndCoversEveryValueEvenly) {
  Rng rng(7);
  std::map<int, int> counts;
  const int draws = 30000;
  // The upper bound is excluded, so only -1, 0 and 1 can occur. Each is expected about 10000
  // times, within 500.
  for (int i = 0; i < draws; ++i) ++counts[rng.Range(-1, 2)];
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts.begin()->first, -1);
  EXPECT_EQ(counts.rbegin()->first, 1);
  for (auto [value, count] : counts) EXPECT_NEAR(count, draws / 3, draws / 3 * 0.05) << value;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 2^32 - 1, which doesn't fit in an int, so the span can't be
    // computed in signed 32-bit arithmetic.
    int v = rng.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesItsMinimum) {
  Rng rng(7);
  log::ClearTail();
  EXPECT_EQ(rng.Range(5, 5), 5);
  // An empty range is accepted quietly; only a reversed one logs a warning.
  EXPECT_EQ(log::TailCount(log::Level::Warning), 0);
  EXPECT_EQ(rng.Range(5, 2), 5);
  EXPECT_TRUE(log::TailContains("reversed", log::Level::Warning));
}

TEST(Random, FloatRangesStayInsideTheirClosedBounds) {
  Rng rng(99);
  // The start values are at the opposite ends, so the draws themselves pull both to the observed
  // extremes.
  float low = 1, high = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = rng.Value();
    low = std::min(low, v);
    high = std::max(high, v);
    float r = rng.Range(1.5f, 2.5f);
    EXPECT_GE(r, 1.5f);
    EXPECT_LE(r, 2.5f);
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  EXPECT_LT(low, 0.01f);  // spans the whole interval
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(rng.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, EachThreadHasItsOwnSharedGenerator) {
  Random().Seed(5);
  uint32_t here = Random().NextU32();
  uint32_t there = 0;
  // The thread is joined before there is read, so the two threads never access it at the same
  // time.
  std::thread([&] {
    Random().Seed(5);
    there = Random().NextU32();
  }).join();
  EXPECT_EQ(here, there);
  EXPECT_NE(Random().NextU32(), here);  // this thread's stream moved on
}

}  // namespace
}  // namespace fw
