// One drawable quad in drawable pixels (origin top-left, y down), the unit
// every draw call is turned into. The fragment stage either samples the
// texture (sprites, glyphs) or evaluates a rounded-box distance in `local`
// pixel coordinates (shapes), so every kind shares one vertex format.
#pragma once
#include <cstdint>

#include "engine/base/math.h"

namespace fw::render {

enum class ShadeMode : uint8_t { Sprite = 0, Text = 1, Shape = 2 };

constexpr int kAnyTexture = -1;  // shapes draw with whatever page is bound

struct Quad {
  Vec2 center;                              // pixels
  Vec2 axisX;                               // pixel vector from the centre to the right edge's midpoint
  Vec2 axisY;                               // pixel vector from the centre to the top edge's midpoint
  Vec2 local;                               // local pixel coordinates at the top-right corner (sign follows the corner)
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;     // uv at the top-left and bottom-right corners
  uint8_t color[4] = {255, 255, 255, 255};  // premultiplied
  uint8_t color2[4] = {0, 0, 0, 0};         // premultiplied border colour
  // Shape: half size, corner radius, border width (pixels).
  float shape[4] = {0, 0, 0, 0};
  // Mode, then per mode: Sprite: fill amount, fill method, -; Text:
  // smoothing, -, -; Shape: hollow thickness (0 solid), softness, -.
  float misc[4] = {0, 0, 0, 0};
  int texture = kAnyTexture;
};

}  // namespace fw::render
