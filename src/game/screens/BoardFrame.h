// The board's frame as one picture baked on the CPU from the outline's
// corner points: a soft drop shadow, a dark base under the cells, the frame
// band around the outline with a darker outer edge and a light rim along its
// inner edge. Baking it keeps the translucent shadow even everywhere, which
// overlapping stroke segments would darken at their joins.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace game {

// Lengths are in cells (multiples of the board's pitch).
struct BoardFrameStyle {
  float band = 0.24f;   // frame width outside the cells
  float rim = 0.05f;    // light stroke on the band's inner edge
  float edge = 0.035f;  // darker line on the band's outer edge
  float shadowBlur = 0.5f;
  fw::Vec2 shadowOffset{0.04f, -0.2f};
  float margin = 0.9f;  // picture border around the outline, room for the shadow
  fw::Color shadow{0.22f, 0.1f, 0.3f, 0.42f};
  fw::Color base{0.33f, 0.24f, 0.5f, 1};  // shows between the rounded cells
  fw::Color bandTop{0.66f, 0.5f, 0.9f, 1};
  fw::Color bandBottom{0.5f, 0.34f, 0.76f, 1};
  fw::Color edgeColor{0.3f, 0.17f, 0.48f, 1};
  fw::Color rimColor{1, 0.97f, 0.9f, 1};
};

struct BakedFrame {
  fw::render::Image image;  // straight alpha, rows top first
  fw::Vec2 center;          // world rectangle the picture covers
  fw::Vec2 size;
};

class BoardFrame {
 public:
  // Drops repeated points and points on a straight run; what is left are
  // the outline's corners (empty when fewer than three remain).
  static std::vector<fw::Vec2> Simplify(const std::vector<fw::Vec2>& points);
  // Distance from p to the closed polygon's edge, negative inside (even-odd).
  static float SignedDistance(const std::vector<fw::Vec2>& polygon, fw::Vec2 p);
  // Bakes the frame of `outline` (world units) at `pixelsPerUnit`, lowered
  // when the picture would pass `maxSide` pixels. False when the outline
  // encloses nothing or the pitch is not positive.
  static bool Bake(const std::vector<fw::Vec2>& outline, float pitch, float pixelsPerUnit, const BoardFrameStyle& style,
                   BakedFrame& out, int maxSide = 2048);
};

}  // namespace game
