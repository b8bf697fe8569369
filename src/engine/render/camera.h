// Orthographic 2D camera maths, free of any graphics API so headless code
// (pointer picking, bots, tests) converts points exactly like the renderer.
//
// Screen points are pixels of the drawable with the origin at the top-left
// and y growing downwards; world y grows upwards. orthoSize is half the
// visible height in world units: the visible height is always
// 2 * orthoSize and the visible width follows the screen's aspect.
#pragma once
#include "engine/base/math.h"

namespace fw::render {

struct Camera {
  Vec2 center;
  float orthoSize = 5;
  int pixelWidth = 540;
  int pixelHeight = 960;

  float PixelsPerUnit() const;
  float Aspect() const;
  // Half the visible width and height in world units.
  Vec2 HalfExtents() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
};

}  // namespace fw::render
