/*
 * Checks the random helpers: picking an element, choosing a booster type by weighted shares, and
 * shuffling a list. They draw from one shared generator, so each test that draws seeds it first
 * and gets the same numbers on every run. That is why the statistical checks can use fixed
 * tolerances without failing now and then.
 */
#include "game/services/RandomUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

using B = BoosterType;

TEST(GameUtils, MissingOrEmptyListsGiveTheDefaultValue) {
  fw::Random().Seed(1);
  std::vector<int> empty;
  // The null pointer is typed so that the element type, and with it the default value, can be
  // deduced.
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(GameUtils::GetRandom(empty), 0);
  EXPECT_EQ(GameUtils::GetRandom(missing), 0);
  EXPECT_EQ(GameUtils::GetRandom(std::vector<std::string>{}), "");
  EXPECT_EQ(GameUtils::GetRandom(std::array<int, 0>{}), 0);
}

TEST(GameUtils, PicksReachEveryElement) {
  fw::Random().Seed(2);
  std::vector<int> list{4, 8, 15};
  std::array<char, 2> array{'a', 'b'};
  std::map<int, int> fromList;
  std::map<char, int> fromArray;
  for (int i = 0; i < 600; ++i) {
    ++fromList[GameUtils::GetRandom(list)];
    ++fromArray[GameUtils::GetRandom(array)];
  }
  EXPECT_EQ(fromList.size(), 3u);
  EXPECT_EQ(fromArray.size(), 2u);
  // 600 draws over three elements give about 200 each, so 150 leaves room for chance but not for a
  // neglected element.
  for (auto [v, n] : fromList) EXPECT_GT(n, 150) << v;
  int byPointer = GameUtils::GetRandom(&list);
  EXPECT_NE(std::find(list.begin(), list.end(), byPointer), list.end());
}

TEST(GameUtils, BoosterBucketsAtTheirBoundaries) {
  struct Case {
    float v;
    BoosterType type;
  };
  // Each bucket includes its lower bound and excludes its upper one: 0.3499 is still Horizontal,
  // 0.35 already Vertical. The value 1.0 lies past the last bucket and falls back to Horizontal.
  const Case cases[] = {
      {0.0f, B::Horizontal},     {0.3499f, B::Horizontal},     {0.35f, B::Vertical},
      {0.6999f, B::Vertical},    {0.7f, B::DiagonalLeft},      {0.8499f, B::DiagonalLeft},
      {0.85f, B::DiagonalRight}, {0.99999f, B::DiagonalRight}, {1.0f, B::Horizontal},
  };
  for (Case c : cases) EXPECT_EQ(GameUtils::BoosterTypeForValue(c.v), c.type) << c.v;
}

TEST(GameUtils, RandomBoosterTypesFollowTheirShares) {
  fw::Random().Seed(3);
  std::map<BoosterType, int> counts;
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) ++counts[GameUtils::GetRandomBoosterTypeIn4()];
  // The tolerance of 0.015 is 600 of 40000 draws, about six standard deviations for the larger
  // shares.
  EXPECT_NEAR(counts[B::Horizontal] / double(draws), 0.35, 0.015);
  EXPECT_NEAR(counts[B::Vertical] / double(draws), 0.35, 0.015);
  EXPECT_NEAR(counts[B::DiagonalLeft] / double(draws), 0.15, 0.015);
  EXPECT_NEAR(counts[B::DiagonalRight] / double(draws), 0.15, 0.015);
  EXPECT_EQ(counts.size(), 4u);
}

TEST(ListShuffle, IsADeterministicPermutation) {
  std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
  fw::Random().Seed(11);
  auto first = original;
  ListShuffle::Shuffle(first);
  // Seeding again puts the shared generator back where the first shuffle began.
  fw::Random().Seed(11);
  auto second = original;
  ListShuffle::Shuffle(second);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, original);
  // Sorting takes the order away, so equality with the original shows that no entry was lost or
  // doubled.
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, original);
}

TEST(ListShuffle, EveryOrderIsEquallyLikely) {
  // A shuffle that never leaves an entry in place, or favours some orders,
  // shows up as missing or lopsided permutations of three entries.
  fw::Random().Seed(12);
  std::map<std::vector<int>, int> seen;
  const int runs = 12000;
  for (int i = 0; i < runs; ++i) {
    std::vector<int> list{0, 1, 2};
    ListShuffle::Shuffle(list);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6u);
  // Six orders over 12000 runs give 2000 each, and 8 percent allows 160 either way.
  for (auto& [order, count] : seen) EXPECT_NEAR(count, runs / 6, runs / 6 * 0.08);
}

TEST(ListShuffle, ShortListsAreUnchangedAndDrawNothing) {
  fw::Random().Seed(13);
  // A separate generator with the same seed foretells the next number. Had either shuffle drawn
  // anything, the shared generator would be past it.
  fw::Rng reference(13);
  uint32_t expectedNext = reference.NextU32();
  std::vector<int> empty, one{9};
  ListShuffle::Shuffle(empty);
  ListShuffle::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_EQ(fw::Random().NextU32(), expectedNext);
}

}  // namespace
}  // namespace game
