/*
 * Keeps a list of colliders in the current runtime and answers point queries by scanning it.
 */
#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"

namespace fw::scene {
namespace {
// The colliders of the game running now.
std::vector<Collider2D*>& Registry() { return Runtime::Current().colliders; }
}  // namespace

void Collider2D::OnEnable() {
  if (registered) return;
  Registry().push_back(this);
  registered = true;
}

void Collider2D::OnDisable() {
  if (!registered) return;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  registered = false;
}

bool Collider2D::Contains(Vec2 p) const {
  Vec3 c = gameObject->WorldPosition();
  Vec3 s = gameObject->WorldScale();
  // Edges count as inside and rotation is ignored. The absolute scale keeps mirrored objects
  // solid: a halfSize of 0.5 at scale -2 reaches 1 unit each way.
  return std::fabs(p.x - c.x) <= halfSize.x * std::fabs(s.x) && std::fabs(p.y - c.y) <= halfSize.y * std::fabs(s.y);
}

namespace physics {
GameObject* OverlapPoint(Vec2 p, const std::string& layer) {
  // Where boxes on a layer overlap, the one enabled first wins.
  for (Collider2D* c : Registry())
    if (c->enabled && c->layer == layer && c->Contains(p)) return c->gameObject;
  return nullptr;
}
size_t ColliderCount() { return Registry().size(); }
}  // namespace physics

}  // namespace fw::scene
