// The engine's state of one running game: its frame clock, its random
// generator, its tweens, the colliders its point queries search and the
// world its entity bridges fill. A game owns one and makes it current while
// it is alive, so fw::Clock(), fw::Random(), fw::tween::Tweens(), point
// queries and bridges all act on that game; code outside any game (menus,
// tools) acts on its thread's own runtime.
#pragma once
#include <unordered_map>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/ecs/entity.h"
#include "engine/tween/tween.h"

namespace fw {

namespace ecs {
class World;
}
namespace scene {
class Collider2D;
class GameObject;
}  // namespace scene

class Runtime {
 public:
  Runtime() = default;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();
  // Starts where `from` stands: the same time and the same place in the
  // random sequence (tweens, colliders and bridges stay its own).
  void StartFrom(const Runtime& from) {
    clock = from.clock;
    random = from.random;
  }

  FrameClock clock;
  Rng random;
  tween::TweenManager tweens;
  std::vector<scene::Collider2D*> colliders;  // enabled colliders, in enabling order
  std::unordered_map<ecs::Entity, scene::GameObject*> bridgeViews;
  ecs::World* bridgeWorld = nullptr;  // where entity bridges make their entities
  void* owner = nullptr;              // the game running on it, for its delayed callbacks

  // The runtime in use on this thread: the newest one made current that
  // is still alive, else the thread's own.
  static Runtime& Current();

  // Makes a runtime current until the scope ends. Scopes may end in any
  // order; the newest live one is current.
  class Scope {
   public:
    explicit Scope(Runtime& r);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Runtime* runtime_;
  };
};

}  // namespace fw
