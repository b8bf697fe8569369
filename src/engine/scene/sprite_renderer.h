// What a scene object looks like: plain drawing data the renderer reads.
// Game rules change colours and visibility here without touching GL.
#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace fw::scene {

class SpriteRenderer : public ComponentT<SpriteRenderer> {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(std::string sprite, Vec2 size, int sortingOrder = 0)
      : sprite(std::move(sprite)), size(size), sortingOrder(sortingOrder) {}
  // World-space bounds size, scaled with the object.
  Vec2 BoundsSize() const;

  std::string sprite;  // atlas name
  Vec2 size{1, 1};     // world units at scale 1
  Color color;
  int sortingOrder = 0;
  bool visible = true;
};

}  // namespace fw::scene
