#include "engine/loop/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using fw::FramePacer;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

TEST(FramePacer, SleepsOnlyAfterTwoQuietPassesAndWakesForTimersAndInput) {
  FramePacer p(50);  // 20 ms frames
  // Fresh: awake, first pass at once.
  EXPECT_FALSE(p.Resting());
  EXPECT_DOUBLE_EQ(p.WaitTime(0, false, kInf), 0);

  p.EndPass(1.000, true, true);                              // a moving frame
  EXPECT_NEAR(p.WaitTime(1.005, false, kInf), 0.015, 1e-9);  // capped at the display rate
  EXPECT_DOUBLE_EQ(p.WaitTime(1.030, false, kInf), 0);       // late: at once

  p.EndPass(1.020, false, true);  // still drew something new
  EXPECT_FALSE(p.Resting());
  p.EndPass(1.040, false, false);  // one pass changed nothing
  EXPECT_FALSE(p.Resting());
  p.EndPass(1.060, false, false);  // two: at rest
  EXPECT_TRUE(p.Resting());
  EXPECT_EQ(p.WaitTime(1.061, false, kInf), kInf);            // no timer: until an event
  EXPECT_DOUBLE_EQ(p.WaitTime(1.061, false, 4.5), 4.5);       // the hint's timer
  EXPECT_NEAR(p.WaitTime(1.061, false, 0.001), 0.019, 1e-9);  // never faster than the cap
  EXPECT_NEAR(p.WaitTime(1.061, true, 4.5), 0.019, 1e-9);     // a damaged window draws soon

  p.EndPass(6.000, true, false);  // input arrived: awake again
  EXPECT_FALSE(p.Resting());
  p.EndPass(6.020, false, false);
  p.EndPass(6.040, false, false);
  EXPECT_TRUE(p.Resting());
  p.Wake();
  EXPECT_FALSE(p.Resting());
}

TEST(FramePacer, UnknownRefreshRatesMeanSixtyHertz) {
  struct Case {
    double hz, interval;
  } cases[] = {{0, 1.0 / 60},   {-5, 1.0 / 60},   {kInf, 1.0 / 60}, {std::nan(""), 1.0 / 60},
               {1e6, 1.0 / 60}, {144, 1.0 / 144}, {30, 1.0 / 30}};
  for (const Case& c : cases) {
    FramePacer p(c.hz);
    EXPECT_DOUBLE_EQ(p.FrameInterval(), c.interval) << c.hz;
  }
}
