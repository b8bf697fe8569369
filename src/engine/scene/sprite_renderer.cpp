/*
 * Reports a sprite's world size; mirrored objects keep positive bounds, and rotation is ignored.
 */
#include "engine/scene/sprite_renderer.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace fw::scene {

Vec2 SpriteRenderer::BoundsSize() const {
  Vec3 s = gameObject ? gameObject->WorldScale() : Vec3{1, 1, 1};
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

}  // namespace fw::scene
