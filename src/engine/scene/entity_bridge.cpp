#include "engine/scene/entity_bridge.h"

namespace fw::scene {

ecs::World*& EntityBridge::TargetWorld() {
  thread_local ecs::World* world = nullptr;
  return world;
}

void EntityBridge::OnEnable() {
  ecs::World* w = TargetWorld();
  if (!w) return;
  if (w->Exists(entity)) w->Destroy(entity);
  entity = w->Create();
  for (auto& init : initialisers) init(*w, entity);
}

void EntityBridge::OnDisable() {
  ecs::World* w = TargetWorld();
  if (w && w->Exists(entity)) w->Destroy(entity);
  entity = ecs::Entity::Null();
}

}  // namespace fw::scene
