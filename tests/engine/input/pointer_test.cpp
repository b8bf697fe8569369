#include "engine/input/pointer.h"

#include <gtest/gtest.h>

using namespace fw;
using namespace fw::input;
using K = PointerEvent::Kind;

TEST(Pointer, EventsReachTheFrameThatFollowsThem) {
  PointerInput in;
  in.Inject(K::Down, {10, 20});
  EXPECT_FALSE(in.IsDown());  // nothing counts before the frame starts
  EXPECT_EQ(in.Pending(), 1u);
  in.BeginFrame();
  ASSERT_EQ(in.Events().size(), 1u);
  EXPECT_TRUE(in.Events()[0].injected);
  EXPECT_TRUE(in.IsDown());
  EXPECT_TRUE(in.WentDown());
  EXPECT_EQ(in.Position(), (Vec2{10, 20}));

  in.Inject(K::Move, {30, 40});
  in.BeginFrame();
  EXPECT_TRUE(in.IsDown());  // still held
  EXPECT_FALSE(in.WentDown());
  EXPECT_EQ(in.Position(), (Vec2{30, 40}));

  in.Inject(K::Up, {31, 41});
  in.BeginFrame();
  EXPECT_FALSE(in.IsDown());
  EXPECT_TRUE(in.WentUp());
  in.BeginFrame();  // a quiet frame
  EXPECT_FALSE(in.WentUp());
  EXPECT_TRUE(in.Events().empty());
  EXPECT_EQ(in.Position(), (Vec2{31, 41}));
}

TEST(Pointer, ConsumedEventsAreHiddenFromTheBoard) {
  PointerInput in;
  in.Inject(K::Down, {5, 5});
  in.BeginFrame();
  for (auto& e : in.Events()) e.consumed = true;  // a button took the press
  EXPECT_FALSE(in.IsDown());
  EXPECT_FALSE(in.WentDown());
  in.Inject(K::Up, {5, 5});  // the release of that press is not the board's
  in.BeginFrame();
  EXPECT_FALSE(in.WentUp());

  // A tap inside one frame: both edges seen, pointer ends up.
  in.Inject(K::Down, {1, 1});
  in.Inject(K::Up, {2, 2});
  in.BeginFrame();
  EXPECT_TRUE(in.WentDown());
  EXPECT_TRUE(in.WentUp());
  EXPECT_FALSE(in.IsDown());
}

TEST(Pointer, QueueIsBoundedWhenFramesStop) {
  PointerInput in;
  for (int i = 0; i < 5000; ++i) in.Inject(K::Move, {float(i), 0});
  EXPECT_EQ(in.Pending(), 4096u);
  in.BeginFrame();
  EXPECT_EQ(in.Events().back().screenPos.x, 4999);  // the newest are kept
  in.Reset();
  EXPECT_TRUE(in.Events().empty());
}
