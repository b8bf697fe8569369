// 2D point queries against named collision layers ("Tile", "Slot", ...).
// Colliders register while their object is active.
#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace fw::scene {

class Collider2D : public ComponentT<Collider2D> {
 public:
  Collider2D() = default;
  Collider2D(std::string layer, Vec2 halfSize) : layer(std::move(layer)), halfSize(halfSize) {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  // Box in world space around the object's position, scaled with it.
  bool Contains(Vec2 worldPoint) const;

  std::string layer;
  Vec2 halfSize{0.5f, 0.5f};
  bool registered = false;
};

namespace physics {
// The first active collider of `layer` containing the point, or null.
GameObject* OverlapPoint(Vec2 worldPoint, const std::string& layer);
size_t ColliderCount();
}  // namespace physics

}  // namespace fw::scene
