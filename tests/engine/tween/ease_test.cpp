/*
 * Runs each listed easing curve through one set of checks: exact ends, no jump beside them, a
 * known midpoint, and clamping outside 0..1. A curve is covered only if it has a row in the table.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace fw::tween {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float atHalf;  // the curve's value at t = 0.5
};

// The midpoints follow from the formulas: InQuad is 0.5 * 0.5 = 0.25, and its mirror OutQuad is 1
// - 0.25 = 0.75. Each In and Out pair adds up to 1 this way, and InOut curves pass through 0.5.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InSine", Ease::InSine, 0.2928932f},
    {"OutSine", Ease::OutSine, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    // No jump right next to the ends.
    EXPECT_NEAR(Evaluate(c.ease, 0.001f), 0.0f, 0.05f);
    EXPECT_NEAR(Evaluate(c.ease, 0.999f), 1.0f, 0.05f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f);
    // Progress outside 0..1 (an overshooting frame) is held at the ends.
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
  }
}

}  // namespace
}  // namespace fw::tween
