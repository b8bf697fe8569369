/*
 * Drives tween managers by hand with chosen time steps and compares the animated values, callbacks
 * and queries with figures worked out in advance. Most tests build their own manager, start tweens
 * on local variables and call Update, so no clock is involved and results repeat. Values are
 * written through raw pointers, while a separate target address and an optional id serve to find
 * tweens again for killing. One last test looks at the shared manager that each thread gets.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"

namespace fw::tween {
namespace {

void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Tween, MoveStartsFromTheValueAtItsFirstUpdateAndLandsOnTarget) {
  TweenManager tweens;
  Vec3 pos{0, 0, 0};
  int done = 0;
  Handle h = tweens.Move(&pos, &pos, {10, 0, 0}, 1.0f, Ease::Linear);
  tweens.OnComplete(h, [&] { ++done; });
  pos = {2, 0, 0};  // moved after the tween was made, before it started
  // The start is read now, not when the tween was made: 2 + (10 - 2) * 0.5 = 6. Starting from the
  // original 0 would give 5.
  tweens.Update(0.5f);
  ExpectVec(pos, {6, 0, 0});
  EXPECT_TRUE(tweens.IsActive(h));
  tweens.Update(0.5f);
  ExpectVec(pos, {10, 0, 0});
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tweens.IsActive(h));
  // A finished tween is gone, so more time must not fire its callback again.
  tweens.Update(1.0f);
  EXPECT_EQ(done, 1);
}

TEST(Tween, FadeAndScaleUseTheirEase) {
  TweenManager tweens;
  float alpha = 1;
  Vec3 scale{1, 1, 1};
  tweens.Fade(&alpha, &alpha, 0.0f, 2.0f, Ease::InQuad);
  tweens.Scale(&scale, &scale, {3, 3, 1}, 2.0f, Ease::OutQuad);
  // Half of the 2 seconds, so both curves are read at t = 0.5.
  tweens.Update(1.0f);
  EXPECT_NEAR(alpha, 0.75f, 1e-5f);   // 1 - 0.25
  ExpectVec(scale, {2.5f, 2.5f, 1});  // 1 + 2 * 0.75
  tweens.Update(1.5f);                // a long frame still stops at the end
  // Compared exactly: the last step must land on the target, with no rounding left over.
  EXPECT_EQ(alpha, 0.0f);
  ExpectVec(scale, {3, 3, 1});
}

TEST(Tween, PunchSwingsAroundTheStartAndReturnsToIt) {
  struct Case {
    float elasticity;
    bool swingsBack;
  };
  for (Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.elasticity);
    TweenManager tweens;
    Vec3 scale{1, 1, 1};
    tweens.Punch(&scale, &scale, {0.5f, 0.5f, 0}, 1.0f, 10, c.elasticity);
    float highest = 1, lowest = 1;
    // 100 steps of 0.01 s cover the punch's whole second, closely enough to catch its peaks.
    for (int i = 0; i < 100; ++i) {
      tweens.Update(0.01f);
      highest = std::max(highest, scale.x);
      lowest = std::min(lowest, scale.x);
      EXPECT_EQ(scale.z, 1.0f);
    }
    EXPECT_GT(highest, 1.25f);
    // The swing may not pass the start plus the punch, 1 + 0.5.
    EXPECT_LE(highest, 1.5f);
    // With elasticity 1 the value swings below its start; with 0 it stays on the punch's side.
    if (c.swingsBack)
      EXPECT_LT(lowest, 0.85f);
    else
      EXPECT_GE(lowest, 1.0f - 1e-6f);
    ExpectVec(scale, {1, 1, 1}, 1e-6f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
  }
}

TEST(Tween, PathPassesThroughEveryPointWeightedByLength) {
  TweenManager tweens;
  Vec3 pos{0, 0, 0};
  // Legs of length 1 and 2: the corner is reached at a third of the time.
  tweens.Path(&pos, &pos, {{1, 0, 0}, {1, 2, 0}}, 3.0f, Ease::Linear);
  // The path is 3 units long and takes 3 seconds, so it moves one unit per second: x = 0.5 here,
  // the corner at 1 s, and halfway up the second leg at 2 s.
  tweens.Update(0.5f);
  ExpectVec(pos, {0.5f, 0, 0});
  tweens.Update(0.5f);
  ExpectVec(pos, {1, 0, 0});
  tweens.Update(1.0f);
  ExpectVec(pos, {1, 1, 0});
  tweens.Update(1.0f);
  ExpectVec(pos, {1, 2, 0});
}

TEST(Tween, ToReportsEasedProgressAndAFailingTweenIsLoggedOnceAndDropped) {
  TweenManager tweens;
  std::vector<float> seen;
  tweens.To(
      nullptr, [&](float t) { seen.push_back(t); }, 1.0f, Ease::Linear);
  tweens.To(
      nullptr, [](float) { throw std::runtime_error("bad apply"); }, 1.0f);
  // The log tail is shared with earlier tests, so it is emptied before errors are counted.
  log::ClearTail();
  tweens.Update(0.25f);
  // The throwing tween is dropped in its first update while the other one keeps running. The
  // second update therefore adds no further error.
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  tweens.Update(0.75f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_TRUE(log::TailContains("bad apply", log::Level::Error));
  EXPECT_EQ(log::TailCount(log::Level::Error), 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(Tween, KillLeavesTheValueOrCompletesItOnce) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    TweenManager tweens;
    Vec3 pos{0, 0, 0};
    int done = 0;
    Handle h = tweens.Move(&pos, &pos, {4, 0, 0}, 1.0f, Ease::Linear);
    tweens.OnComplete(h, [&] { ++done; });
    tweens.Update(0.25f);
    tweens.Kill(h, complete);
    // The handle is stale by now, so a repeated kill does nothing and the completion count stays
    // at 1.
    tweens.Kill(h, complete);
    tweens.Update(1.0f);
    // Without completion the value stays where the quarter second left it: 4 * 0.25 = 1.
    ExpectVec(pos, complete ? Vec3{4, 0, 0} : Vec3{1, 0, 0});
    EXPECT_EQ(done, complete ? 1 : 0);
    EXPECT_FALSE(tweens.IsActive(h));
  }
}

TEST(Tween, CompletingATweenThatNeverRanJumpsFromItsCurrentValue) {
  TweenManager tweens;
  float alpha = 0.3f;
  Handle h = tweens.Fade(&alpha, &alpha, 1.0f, 5.0f);
  // No update has run, so the kill itself has to start the tween and finish it.
  tweens.Kill(h, true);
  EXPECT_EQ(alpha, 1.0f);
}

TEST(Tween, KillTargetAndKillIdPickOnlyTheirTweens) {
  TweenManager tweens;
  Vec3 a{}, b{};
  // These ints only lend their addresses: the target is an identity to match on, separate from the
  // value being animated.
  int targetA = 0, targetB = 0;
  Handle a1 = tweens.Move(&targetA, &a, {1, 0, 0}, 1.0f);
  Handle a2 = tweens.Scale(&targetA, &a, {2, 0, 0}, 1.0f);
  Handle b1 = tweens.Move(&targetB, &b, {1, 0, 0}, 1.0f);
  tweens.SetId(b1, 7);
  EXPECT_EQ(tweens.KillTarget(&targetA), 2);
  EXPECT_FALSE(tweens.IsActive(a1));
  EXPECT_FALSE(tweens.IsActive(a2));
  EXPECT_TRUE(tweens.IsActive(b1));
  EXPECT_EQ(tweens.KillId(8), 0);
  // Passing true completes the tween as it is removed, which puts b on its target.
  EXPECT_EQ(tweens.KillId(7, true), 1);
  ExpectVec(b, {1, 0, 0});
  EXPECT_EQ(tweens.KillTarget(nullptr), 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(Tween, QueriesForFastForward) {
  TweenManager tweens;
  // Infinity stands for nothing pending.
  EXPECT_TRUE(std::isinf(tweens.NextDueIn()));
  EXPECT_FALSE(tweens.AnyAnimating());
  float alpha = 0;
  tweens.Fade(&alpha, &alpha, 1.0f, 1.5f);
  tweens.Sequence().AppendInterval(0.5f).AppendCallback([] {});
  EXPECT_EQ(tweens.ActiveCount(), 2u);
  EXPECT_TRUE(tweens.AnyAnimating());
  // The nearest end counts: the interval at 0.5 s comes before the fade at 1.5 s.
  EXPECT_NEAR(tweens.NextDueIn(), 0.5, 1e-6);
  // Stepping by exactly the reported time ends the sequence and leaves the fade 1.5 - 0.5 = 1.0 s
  // to go.
  tweens.Update(static_cast<float>(tweens.NextDueIn()));
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  EXPECT_NEAR(tweens.NextDueIn(), 1.0, 1e-6);
  tweens.Update(static_cast<float>(tweens.NextDueIn()));
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_TRUE(std::isinf(tweens.NextDueIn()));

  // Only waiting intervals: due, but nothing animates.
  tweens.Sequence().AppendInterval(3.0f).AppendCallback([] {});
  EXPECT_FALSE(tweens.AnyAnimating());
  EXPECT_NEAR(tweens.NextDueIn(), 3.0, 1e-6);
}

TEST(Tween, ClearDropsEverythingWithoutRunningIt) {
  TweenManager tweens;
  Vec3 pos{};
  int ran = 0;
  Handle h = tweens.Move(&pos, &pos, {1, 1, 1}, 1.0f);
  tweens.OnComplete(h, [&] { ++ran; });
  tweens.Sequence().AppendCallback([&] { ++ran; });
  // Neither the completion callback nor the sequence's callback may run, and the value keeps its
  // start.
  tweens.Clear();
  tweens.Update(2.0f);
  EXPECT_EQ(ran, 0);
  ExpectVec(pos, {0, 0, 0});
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_FALSE(tweens.IsActive(h));
}

TEST(Tween, EachThreadHasItsOwnSharedManager) {
  TweenManager* here = &Tweens();
  TweenManager* there = nullptr;
  // The join makes the pointer ready to read. That thread has ended by then, so the address is
  // compared and not dereferenced.
  std::thread([&] { there = &Tweens(); }).join();
  EXPECT_EQ(here, &Tweens());
  EXPECT_NE(here, there);
}

}  // namespace
}  // namespace fw::tween
