// Where a level's interface and board go on a screen of any shape. The
// interface is laid out on a canvas 540 units wide (or 960 high, whichever
// the screen allows) that grows along the screen's longer side:
//  - portrait: the top panel (title, moves, goals, score) at the top, the
//    powerup bar at the bottom, a strip above the bar for the armed
//    powerup's text and the notices, and the board in what is left;
//  - landscape: the board on the left, the top panel, the strip and the
//    powerup bar in a column on the right.
// The board is fitted, frame and exit arrows included, to its room in both
// directions, so no size cuts it (down to 200 x 500 and below).
#pragma once
#include "engine/base/math.h"

namespace fw::scene {
class Camera;
}

namespace game {

class LevelCreationSystem;

struct GameLayout {
  static constexpr float TopHeight = 262;     // the top panel's group, canvas units
  static constexpr float BottomHeight = 140;  // the powerup bar's group
  static constexpr float StripHeight = 50;    // the line for notices and the armed powerup's text
  static constexpr float GroupWidth = 540;
  static constexpr float Margin = 12;
  // The top panel's empty band above the level's title plate: a banner may
  // cover that much of it.
  static constexpr float TopClear = 24;

  bool landscape = false;
  fw::Vec2 canvas;  // canvas size in units
  float scale = 1;  // pixels per canvas unit
  fw::Vec2 top;     // top-left corners of the groups, canvas units
  fw::Vec2 bottom;
  fw::Vec2 strip;        // the strip's centre
  fw::Rect board;        // the board's room, canvas units
  fw::Rect boardPixels;  // the same in screen pixels

  // `banner`: canvas units kept free at the top of the screen for a banner
  // advert (0: none).
  static GameLayout For(int pixelW, int pixelH, float banner = 0);

  // The world rectangle the board takes: its cells, the frame around them
  // and the exit arrows below.
  static fw::Rect BoardBounds(const LevelCreationSystem& board);
  // Centres `bounds` in `pixels` at the largest scale that shows all of it.
  static void FitCamera(fw::scene::Camera& camera, const fw::Rect& pixels, const fw::Rect& bounds);
};

}  // namespace game
