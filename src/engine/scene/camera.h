// An orthographic camera: its size is half the visible height in world
// units. Converts between screen pixels (origin top-left) and the world.
#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace fw::scene {

class Camera : public ComponentT<Camera> {
 public:
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 world) const;
  float Aspect() const;

  Vec2 center;  // world point at the screen centre
  float orthographicSize = 5.f;
  int screenWidth = 540;
  int screenHeight = 960;
};

}  // namespace fw::scene
