// Gives an active scene object exactly one entity: made on activation from
// the template's component initialisers, destroyed on deactivation.
#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/ecs/world.h"
#include "engine/scene/component.h"

namespace fw::scene {

class EntityBridge : public ComponentT<EntityBridge> {
 public:
  using Initialiser = std::function<void(ecs::World&, ecs::Entity)>;

  // The world bridges create their entities in: the running game's.
  static ecs::World*& TargetWorld();
  // The active object whose bridge owns `e`, or null: the way back from an
  // entity to its view without searching the scene.
  static GameObject* ViewOf(ecs::Entity e);

  template <class T>
  EntityBridge& With(T value) {
    initialisers.push_back([value](ecs::World& w, ecs::Entity e) { w.Add<T>(e, value); });
    return *this;
  }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  ecs::Entity GetEntity() const { return entity; }
  std::unique_ptr<Component> Clone() const override {
    auto c = ComponentT<EntityBridge>::Clone();
    static_cast<EntityBridge&>(*c).entity = ecs::Entity::Null();
    return c;
  }

  std::vector<Initialiser> initialisers;
  ecs::Entity entity;
};

}  // namespace fw::scene
