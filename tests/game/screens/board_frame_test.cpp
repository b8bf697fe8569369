#include "game/screens/BoardFrame.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using fw::Vec2;

// An L: a 2 x 2 square with its top-right cell missing, traced with a point
// at every cell corner the way the outline is built.
const std::vector<Vec2> kL = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}};

TEST(BoardFrame, SimplifyKeepsOnlyCorners) {
  struct Case {
    const char* name;
    std::vector<Vec2> in;
    size_t corners;
  };
  const Case cases[] = {
      {"square with a point on every edge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 4},
      {"repeated points and a closing copy of the first", {{0, 0}, {0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}, 4},
      {"an L keeps its inner corner", kL, 6},
      {"a line encloses nothing", {{0, 0}, {1, 0}, {2, 0}}, 0},
      {"too few points", {{0, 0}, {1, 1}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardFrame::Simplify(c.in).size(), c.corners) << c.name;
}

TEST(BoardFrame, SignedDistanceIsNegativeInside) {
  const std::vector<Vec2> poly = BoardFrame::Simplify(kL);
  struct Case {
    Vec2 p;
    float d;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, -0.5f},    // centre of a cell
      {{1.5f, 1.5f}, 0.5f},     // the missing cell's centre
      {{-0.25f, 1.0f}, 0.25f},  // left of the left edge
      {{1.0f, 1.0f}, 0.0f},     // the inner corner itself
      {{3.0f, 0.0f}, 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(BoardFrame::SignedDistance(poly, c.p), c.d, 1e-5) << c.p.x << "," << c.p.y;
}

TEST(BoardFrame, BakeCoversTheOutlineWithItsMarginsAndRefusesNothing) {
  BoardFrameStyle style;
  BakedFrame out;
  ASSERT_TRUE(BoardFrame::Bake(kL, 1.f, 20.f, style, out));
  EXPECT_NEAR(out.center.x, 1.f, 0.05f);
  EXPECT_NEAR(out.size.x, 2 + 2 * style.margin, 0.06f);
  EXPECT_NEAR(out.image.width, (2 + 2 * style.margin) * 20, 1.01);
  // A picture that would be too large is baked coarser, not refused.
  ASSERT_TRUE(BoardFrame::Bake(kL, 1.f, 5000.f, style, out, 256));
  EXPECT_LE(std::max(out.image.width, out.image.height), 257);
  EXPECT_FALSE(BoardFrame::Bake({{0, 0}, {1, 0}}, 1.f, 20.f, style, out));
  EXPECT_FALSE(BoardFrame::Bake(kL, 0.f, 20.f, style, out));
}

}  // namespace
}  // namespace game::test
