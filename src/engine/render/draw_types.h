// Small value types of the drawing interface.
#pragma once
#include <cstdint>

#include "engine/base/math.h"

namespace fw::render {

// World: world units through the camera, y up. Screen: the interface layer,
// pixels by default (or canvas units once SetScreenTransform maps them),
// origin top-left, y down; always drawn over the world layer.
enum class Layer : uint8_t { World, Screen };

enum class Align : uint8_t { Left, Center, Right };

// How much of an image is shown. Horizontal grows from the left edge,
// Vertical from the bottom, Radial clockwise from twelve o'clock.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial };

enum class DrawKind : uint8_t { Sprite, Circle, Ring, RoundedRect, Line, Polyline, Text, Count };

struct SpriteId {
  int32_t index = -1;
  bool Valid() const { return index >= 0; }
  friend bool operator==(SpriteId a, SpriteId b) { return a.index == b.index; }
};

using FontId = int32_t;  // -1: none
constexpr FontId kNoFont = -1;

struct SpriteOptions {
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;  // 0..1, clamped
  // false: `pos` is the sprite's centre (interface images); true: `pos` is
  // where the atlas pivot lands (world sprites).
  bool usePivot = true;
};

// Nine-slice borders in the sprite's @1x pixels: corners keep their size,
// edges stretch along one axis, the middle along both.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct Border {
  float width = 0;  // layer units, drawn inside the shape's edge
  Color color;
};

}  // namespace fw::render
