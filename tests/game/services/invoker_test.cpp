/*
 * Checks when delayed and repeating calls fire, driven by a clock the tests move by hand, so no
 * test waits in real time. A call is registered with a target, a name and a callback; advancing
 * the clock and then calling Update runs what has come due. The clock, the Invoker and the log
 * tail are shared by the whole process, so the fixture resets them around each test.
 */
#include "game/services/Invoker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace game {
namespace {

class InvokerTest : public ::testing::Test {
 protected:
  // Time starts from zero here, which lets tests compare firing times with absolute values.
  void SetUp() override {
    fw::Clock().Reset();
    Invoker::Instance().Clear();
    fw::log::ClearTail();
  }
  // Callbacks capture locals of the test body by reference, so none may stay registered once it
  // has ended.
  void TearDown() override { Invoker::Instance().Clear(); }

  // One frame of dt seconds, as the game loop runs it.
  void Frame(double dt) {
    // The clock moves first, so that Update sees the time at the end of the frame.
    fw::Clock().Advance(dt);
    Invoker::Instance().Update();
  }
  void Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }
  // Builds a new callback on every use, so replacing or cancelling a call works only if it is
  // matched by target and name.
  DelayedCall Counting(const std::string& name, int& counter) {
    return {owner, name, [&counter] { ++counter; }};
  }

  // The target of most calls. It lives as long as the fixture, because a call whose target has
  // gone is dropped.
  std::shared_ptr<int> owner = std::make_shared<int>(0);
};

// Even with no delay, the callback waits for Update and never runs inside Invoke.
TEST_F(InvokerTest, ZeroDelayRunsOnceAtTheNextUpdate) {
  int runs = 0;
  Invoker::Invoke(Counting("c", runs), 0);
  EXPECT_EQ(runs, 0);
  Frame(0.016);
  EXPECT_EQ(runs, 1);
  Frames(5, 0.016);
  EXPECT_EQ(runs, 1);
}

TEST_F(InvokerTest, ALaterRegistrationOfTheSameCallReplacesTheDelay) {
  int runs = 0;
  Invoker::Invoke(Counting("c", runs), 2);
  Invoker::Invoke(Counting("c", runs), 5);
  // 4.9 s have passed: beyond the first delay of 2 s but short of the second of 5 s, which the
  // next frame reaches.
  Frames(49, 0.1);
  EXPECT_EQ(runs, 0);
  Frame(0.1);
  EXPECT_EQ(runs, 1);
  Frames(60, 0.1);
  EXPECT_EQ(runs, 1);
}

TEST_F(InvokerTest, CallsDifferByTargetOrName) {
  int runs = 0;
  auto otherOwner = std::make_shared<int>(1);
  Invoker::Invoke(Counting("c", runs), 1);
  Invoker::Invoke(Counting("d", runs), 1);
  Invoker::Invoke({otherOwner, "c", [&runs] { ++runs; }}, 1);
  Frame(1.0);
  EXPECT_EQ(runs, 3);
}

// Cancels before any Update has seen the registration; the next test cancels after one has.
TEST_F(InvokerTest, CancelInTheSameFrameStopsIt) {
  int runs = 0;
  Invoker::Invoke(Counting("c", runs), 1);
  Invoker::CancelInvoke(Counting("c", runs));
  Frames(30, 0.1);
  EXPECT_EQ(runs, 0);
}

TEST_F(InvokerTest, CancelWhileWaitingStopsIt) {
  int runs = 0;
  Invoker::Invoke(Counting("c", runs), 1);
  Frame(0.5);
  Invoker::CancelInvoke(Counting("c", runs));
  Frames(10, 0.1);
  EXPECT_EQ(runs, 0);
}

TEST_F(InvokerTest, CallsWithoutALiveTargetAreDroppedSilently) {
  int runs = 0;
  auto doomed = std::make_shared<int>(0);
  Invoker::Invoke({doomed, "c", [&runs] { ++runs; }}, 1);
  // An empty pointer never had a target, unlike `doomed`, which loses its target while the call
  // waits.
  Invoker::Invoke({std::weak_ptr<const void>(), "no target", [&runs] { ++runs; }}, 0);
  Frame(0.5);
  doomed.reset();
  Frames(10, 0.1);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(fw::log::TailCount(fw::log::Level::Error), 0);
  // Infinity means that nothing is waiting, so the dropped calls have left the queue as well.
  EXPECT_TRUE(std::isinf(Invoker::Instance().NextDueIn()));
}

TEST_F(InvokerTest, AFailingCallIsLoggedAndTheOthersStillRun) {
  int runs = 0;
  Invoker::Invoke(Counting("before", runs), 1);
  // Registered between two good calls due at the same moment, so a throw that ended the round
  // would show in the count.
  Invoker::Invoke({owner, "bad", [] { throw std::runtime_error("sound clip missing"); }}, 1);
  Invoker::Invoke(Counting("after", runs), 1);
  Frame(1.0);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(fw::log::TailContains("Invoker catch an error", fw::log::Level::Error));
  EXPECT_TRUE(fw::log::TailContains("sound clip missing", fw::log::Level::Error));
  Frame(1.0);
  EXPECT_EQ(fw::log::TailCount(fw::log::Level::Error), 1);  // dropped, not retried
}

TEST_F(InvokerTest, ACallRegisteredAgainAfterItFiredFiresAgain) {
  int runs = 0;
  // From its own callback...
  DelayedCall self{owner, "self", nullptr};
  // Set after construction because the callback hands `self` back to Invoke. It runs at 1, 2 and 3
  // s, and the third run does not register again, so the last two frames stay idle.
  self.Callback = [&] {
    if (++runs < 3) Invoker::Invoke(self, 1);
  };
  Invoker::Invoke(self, 1);
  Frames(5, 1.0);
  EXPECT_EQ(runs, 3);
  // ...and from outside, in the frame right after it fired.
  int outside = 0;
  Invoker::Invoke(Counting("outside", outside), 0);
  Frame(0.1);
  Invoker::Invoke(Counting("outside", outside), 0);
  Frame(0.1);
  EXPECT_EQ(outside, 2);
}

// Had either ignored registration replaced the first, nothing would have fired at 1 s.
TEST_F(InvokerTest, NotDuplicateLeavesAWaitingCallAlone) {
  int runs = 0;
  Invoker::InvokeNotDupplicate(Counting("c", runs), 1);
  Invoker::InvokeNotDupplicate(Counting("c", runs), 5);  // pending: ignored
  Frame(0.5);
  Invoker::InvokeNotDupplicate(Counting("c", runs), 5);  // waiting: ignored
  Frame(0.5);
  EXPECT_EQ(runs, 1);
  Invoker::InvokeNotDupplicate(Counting("c", runs), 0);  // gone: accepted
  Frame(0.1);
  EXPECT_EQ(runs, 2);
}

TEST_F(InvokerTest, RepeatRunsAfterItsStartDelayThenEveryIntervalUntilCancelled) {
  std::vector<double> at;
  Invoker::InvokeRepeat({owner, "tick", [&at] { at.push_back(fw::Clock().UnscaledTime()); }}, 0.5f, 2.0f);
  Frames(20, 0.25);  // 5 s
  // Due at 0.5, 2.5 and 4.5 s; the next would come at 6.5 s, after these 5 s.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.5, 1e-9);
  EXPECT_NEAR(at[1], 2.5, 1e-9);
  EXPECT_NEAR(at[2], 4.5, 1e-9);
  // The callback may be null here, since target and name are enough to find the call.
  Invoker::CancelInvokeRepeat({owner, "tick", nullptr});
  Frames(20, 0.25);
  EXPECT_EQ(at.size(), 3u);
  EXPECT_TRUE(std::isinf(Invoker::Instance().NextDueIn()));
}

TEST_F(InvokerTest, RepeatDropsItsOvershoot) {
  int runs = 0;
  Invoker::InvokeRepeat(Counting("tick", runs), 1.0f, 1.0f);
  Frame(1.5);  // fires; the next firing is a full interval later, not at 2.0
  // Now at 2.1 s. The late firing at 1.5 s put the next one at 2.5 s, which the 0.4 s frame
  // reaches.
  Frame(0.6);
  EXPECT_EQ(runs, 1);
  Frame(0.4);
  EXPECT_EQ(runs, 2);
}

TEST_F(InvokerTest, NextDueInLetsAHeadlessRunJumpToEachCall) {
  std::vector<double> at;
  auto stamp = [&at] { at.push_back(fw::Clock().UnscaledTime()); };
  Invoker::Invoke({owner, "a", stamp}, 0.35f);
  Invoker::Invoke({owner, "b", stamp}, 2.0f);
  Invoker::InvokeRepeat({owner, "r", stamp}, 1.0f, 10.0f);
  EXPECT_NEAR(Invoker::Instance().NextDueIn(), 0.35, 1e-6);
  // Each frame lasts just as long as the nearest call needs: 0.35, then 0.65, then 1.0 s.
  for (int i = 0; i < 3; ++i) Frame(Invoker::Instance().NextDueIn());
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.35, 1e-6);
  EXPECT_NEAR(at[1], 1.0, 1e-6);
  EXPECT_NEAR(at[2], 2.0, 1e-6);
  // The repeat fired at 1.0 s and is due again at 11.0 s; the clock stands at 2.0 s.
  EXPECT_NEAR(Invoker::Instance().NextDueIn(), 9.0, 1e-5);
}

TEST_F(InvokerTest, RegistrationFromAnotherThreadRunsOnTheUpdatingThread) {
  int runs = 0;
  std::thread::id ranOn;
  // Joining before the frame makes sure the call is registered and that `runs` and `ranOn` are not
  // touched by two threads at once.
  std::thread([&] {
    Invoker::Invoke({owner, "bg",
                     [&] {
                       ++runs;
                       ranOn = std::this_thread::get_id();
                     }},
                    0.1f);
  }).join();
  Frame(0.1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace game
