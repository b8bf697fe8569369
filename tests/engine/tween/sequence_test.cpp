/*
 * Runs sequences on a TweenManager through hand-fed Update calls. Tests chain tweens, waits and
 * callbacks onto a timeline, advance it in chosen slices, then compare the animated floats, the
 * order of recorded event names and the number of active entries. Callbacks write to the fixture's
 * event list or to locals captured by reference, so those have to be alive whenever an update or a
 * completing kill runs them. Where a mid-way value is checked the ease is linear, so the expected
 * number is the start plus the elapsed fraction of the distance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace fw::tween {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  TweenManager tweens;
  std::vector<std::string> events;
  // `what` is captured by value, so the callback outlives the argument; `this` stays valid because
  // the fixture owns the manager that holds the callback.
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
};

TEST_F(SequenceTest, IntervalThenCallbackFiresExactlyAtTheInterval) {
  tweens.Sequence().AppendInterval(5.0f).AppendCallback(Note("fired"));
  tweens.Update(2.5f);
  // 4.99 s so far, just short of the interval, so nothing may fire yet.
  tweens.Update(2.49f);
  EXPECT_TRUE(events.empty());
  tweens.Update(0.01f);
  EXPECT_EQ(events, std::vector<std::string>{"fired"});
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, FastForwardByNextDueInLandsOnEachCallback) {
  double clock = 0;
  std::vector<double> firedAt;
  // The inner lambda reads `clock` when it fires, not when it is built.
  auto at = [&] { return [&] { firedAt.push_back(clock); }; };
  tweens.Sequence().AppendInterval(0.35f).AppendCallback(at()).AppendInterval(5.0f).AppendCallback(at());
  // Infinity means nothing is left and ends the loop. The waits add up to 0.35 and then 5.35.
  while (!std::isinf(tweens.NextDueIn())) {
    double step = tweens.NextDueIn();
    // Advanced before Update, because the callbacks read `clock` while Update runs.
    clock += step;
    tweens.Update(static_cast<float>(step));
  }
  ASSERT_EQ(firedAt.size(), 2u);
  EXPECT_NEAR(firedAt[0], 0.35, 1e-6);
  EXPECT_NEAR(firedAt[1], 5.35, 1e-6);
}

TEST_F(SequenceTest, OneLongFrameRunsEveryStepInOrderFromWhereTheLastLeft) {
  Vec3 pos{0, 0, 0};
  Vec3 seenAtCallback{-1, -1, -1};
  Handle first = tweens.Move(&pos, &pos, {1, 0, 0}, 1.0f, Ease::Linear);
  Handle second = tweens.Move(&pos, &pos, {1, 4, 0}, 1.0f, Ease::Linear);
  tweens.Sequence()
      .Append(first)
      .AppendCallback([&] {
        seenAtCallback = pos;
        events.push_back("middle");
      })
      .Append(second)
      .AppendInterval(1.0f)
      .AppendCallback(Note("last"))
      .OnComplete(Note("complete"));
  EXPECT_EQ(tweens.ActiveCount(), 1u);  // the tweens now belong to the sequence
  // Ten seconds cover the whole 3 s timeline: a move to 1 s, the callback, a move to 2 s, a wait
  // to 3 s, then the last callback and completion. The first callback must see {1, 0, 0}, so the
  // second move may not have touched `pos` by then.
  tweens.Update(10.0f);
  EXPECT_EQ(seenAtCallback, (Vec3{1, 0, 0}));
  EXPECT_EQ(pos, (Vec3{1, 4, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"middle", "last", "complete"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, ACallbackInALongFrameSeesValuesAsOfItsOwnTime) {
  float slow = 0, fast = 0, slowAtCallback = -1;
  tweens.Sequence()
      .Append(tweens.Fade(&fast, &fast, 1.0f, 1.0f, Ease::Linear))
      .Join(tweens.Fade(&slow, &slow, 1.0f, 4.0f, Ease::Linear))
      .InsertCallback(1.0f, [&] { slowAtCallback = slow; });
  // The callback is due at 1 s, when `slow` is a quarter through its 4 s, hence 0.25. The same
  // update then carries `slow` on to its end at 1.
  tweens.Update(10.0f);
  EXPECT_NEAR(slowAtCallback, 0.25f, 1e-5f);
  EXPECT_EQ(slow, 1.0f);
}

TEST_F(SequenceTest, ALongFrameCarriesItsRemainderIntoTheNextStep) {
  float value = 0;
  tweens.Sequence()
      .Append(tweens.Fade(&value, &value, 10.0f, 1.0f, Ease::Linear))
      .Append(tweens.Fade(&value, &value, 20.0f, 1.0f, Ease::Linear));
  // The first step uses 1 s and ends at 10; the remaining 0.5 s takes the second half way from 10
  // to 20. Dropping the remainder, or starting the second step from 0, would give 10.
  tweens.Update(1.5f);
  EXPECT_NEAR(value, 15.0f, 1e-4f);
}

TEST_F(SequenceTest, JoinAndInsertPlaceStepsOnTheTimeline) {
  float a = 0, b = 0, c = 0;
  // `a` runs from 0 to 1 s, `b` from 0 to 2 s and `c` from 0.5 to 1.5 s, with the callback at 1 s.
  tweens.Sequence()
      .Append(tweens.Fade(&a, &a, 1.0f, 1.0f, Ease::Linear))
      .Join(tweens.Fade(&b, &b, 1.0f, 2.0f, Ease::Linear))
      .Insert(0.5f, tweens.Fade(&c, &c, 1.0f, 1.0f, Ease::Linear))
      .InsertCallback(1.0f, Note("at one"));
  tweens.Update(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_NEAR(b, 0.25f, 1e-5f);
  // `c` begins at this very instant and has made no progress yet.
  EXPECT_EQ(c, 0.0f);
  tweens.Update(0.5f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_NEAR(c, 0.5f, 1e-5f);
  EXPECT_EQ(events, std::vector<std::string>{"at one"});
  EXPECT_NEAR(tweens.NextDueIn(), 0.5, 1e-6);  // c ends at 1.5
}

TEST_F(SequenceTest, KillWithoutCompletingRunsNothing) {
  float value = 0;
  Handle seq = tweens.Sequence()
                   .Append(tweens.Fade(&value, &value, 1.0f, 1.0f, Ease::Linear))
                   .AppendCallback(Note("callback"))
                   .OnComplete(Note("complete"));
  tweens.Update(0.5f);
  // Without the second argument the value stays where the last update left it, and neither the
  // callback nor the completion runs.
  tweens.Kill(seq);
  tweens.Update(5.0f);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(tweens.IsActive(seq));
}

TEST_F(SequenceTest, KillCompletingRunsTheRemainingStepsOnceInOrder) {
  float value = 0;
  Handle seq = tweens.Sequence()
                   .AppendCallback(Note("early"))
                   .Append(tweens.Fade(&value, &value, 1.0f, 1.0f))
                   .AppendCallback(Note("late"))
                   .AppendInterval(3.0f)
                   .AppendCallback([&] {
                     events.push_back("last");
                     // `seq` is captured by reference because the handle is assigned only after
                     // the whole chain is built.
                     tweens.Kill(seq, true);  // already completing: no second pass
                   })
                   .OnComplete(Note("complete"));
  // Runs "early" and starts the fade, so the kill has to finish from the middle without repeating
  // "early".
  tweens.Update(0.1f);
  tweens.Kill(seq, true);
  tweens.Kill(seq, true);
  tweens.Update(5.0f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"early", "late", "last", "complete"}));
}

TEST_F(SequenceTest, KillByTargetAndById) {
  int owner = 0, tile = 0;
  float tileAlpha = 1, other = 0;
  tweens.Sequence().SetTarget(&owner).AppendInterval(1.0f).AppendCallback(Note("owned"));
  tweens.Sequence().SetId(42).AppendInterval(1.0f).AppendCallback(Note("with id"));
  // A step animating `tile` inside a sequence that belongs to nobody: only
  // the step dies, the sequence's own callback still runs.
  tweens.Sequence()
      .Append(tweens.Fade(&tile, &tileAlpha, 0.0f, 1.0f, Ease::Linear))
      .Join(tweens.Fade(nullptr, &other, 1.0f, 1.0f, Ease::Linear))
      .AppendCallback(Note("survivor"));
  tweens.Update(0.5f);
  EXPECT_EQ(tweens.KillTarget(&owner), 1);
  EXPECT_EQ(tweens.KillId(42), 1);
  // `tileAlpha` stops half way from 1 to 0. The joined fade goes on to its end at 1 s, where the
  // callback is due.
  EXPECT_EQ(tweens.KillTarget(&tile), 1);
  tweens.Update(1.0f);
  EXPECT_NEAR(tileAlpha, 0.5f, 1e-5f);
  EXPECT_EQ(other, 1.0f);
  EXPECT_EQ(events, std::vector<std::string>{"survivor"});
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    events.clear();
    Handle seq;
    seq = tweens.Sequence()
              .AppendCallback([&] {
                events.push_back("first");
                // Arrives while this very step is running. With `complete` set, the rest runs at
                // once without waiting out the interval.
                tweens.Kill(seq, complete);
              })
              .AppendInterval(1.0f)
              .AppendCallback(Note("second"))
              .OnComplete(Note("complete"));
    tweens.Update(0.1f);
    tweens.Update(2.0f);
    std::vector<std::string> expected{"first"};
    if (complete) expected = {"first", "second", "complete"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(tweens.IsActive(seq));
  }
}

TEST_F(SequenceTest, ACallbackMayStartTweensAndClearEverything) {
  float value = 0;
  tweens.Sequence().AppendCallback([&] {
    // Made during an update: starts with the next one.
    tweens.Fade(&value, &value, 1.0f, 1.0f, Ease::Linear);
    tweens.Sequence().AppendInterval(0.5f).AppendCallback([&] {
      events.push_back("nested");
      // Drops the unfinished fade along with the sequence whose callback is running.
      tweens.Clear();
    });
  });
  tweens.Update(0.25f);
  EXPECT_EQ(value, 0.0f);
  // The outer sequence is finished; the fade and the nested sequence remain, neither advanced yet.
  EXPECT_EQ(tweens.ActiveCount(), 2u);
  tweens.Update(0.25f);
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  // The nested wait ends here, at 0.5 s. The fade also reaches 0.5, so it was advanced before the
  // callback cleared it.
  tweens.Update(0.25f);
  EXPECT_EQ(events, std::vector<std::string>{"nested"});
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  tweens.Update(1.0f);
  EXPECT_NEAR(value, 0.5f, 1e-5f);  // cleared mid-way, never finished
}

TEST_F(SequenceTest, AStepThatCannotJoinIsRefused) {
  float value = 0;
  Handle tween = tweens.Fade(&value, &value, 1.0f, 1.0f);
  SequenceRef first = tweens.Sequence();
  first.Append(tween);
  SequenceRef second = tweens.Sequence();
  // Both refusals leave `second` empty, so it ends on its first update and the active count can
  // drop to zero.
  second.Append(tween).Append(first);  // already owned; a sequence inside a sequence
  tweens.Update(1.0f);
  EXPECT_EQ(value, 1.0f);  // played once, by its first sequence
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstUpdate) {
  Handle seq = tweens.Sequence().OnComplete(Note("complete"));
  EXPECT_TRUE(tweens.IsActive(seq));
  // No time needs to pass: an empty timeline is already at its end.
  tweens.Update(0.0f);
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  EXPECT_FALSE(tweens.IsActive(seq));
}

}  // namespace
}  // namespace fw::tween
