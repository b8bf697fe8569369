/*
 * Ties a scene object to an entity in the current runtime's world: enabling creates the entity and
 * records the object as its view, disabling removes both.
 */
#include "engine/scene/entity_bridge.h"

#include "engine/runtime/runtime.h"

namespace fw::scene {

namespace {
// The views of the game running now, by entity.
std::unordered_map<ecs::Entity, GameObject*>& Views() { return Runtime::Current().bridgeViews; }
}  // namespace

GameObject* EntityBridge::ViewOf(ecs::Entity e) {
  auto& v = Views();
  auto it = v.find(e);
  return it == v.end() ? nullptr : it->second;
}

ecs::World*& EntityBridge::TargetWorld() { return Runtime::Current().bridgeWorld; }

void EntityBridge::OnEnable() {
  ecs::World* w = TargetWorld();
  if (!w) return;
  // When enabled twice in a row, the old entity goes first.
  if (w->Exists(entity)) {
    Views().erase(entity);
    w->Destroy(entity);
  }
  entity = w->Create();
  // Recorded before the initialisers run, so they can already use ViewOf().
  Views()[entity] = gameObject;
  for (auto& init : initialisers) init(*w, entity);
}

void EntityBridge::OnDisable() {
  ecs::World* w = TargetWorld();
  if (!entity.IsNull()) Views().erase(entity);
  if (w && w->Exists(entity)) w->Destroy(entity);
  entity = ecs::Entity::Null();
}

}  // namespace fw::scene
