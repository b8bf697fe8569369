// The view side of the tile rules: from a view to its entity and back,
// handing views back to their pools, and putting boosters on tiles.
#include "engine/scene/entity_bridge.h"
#include "game/board/GameContext.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/ObjectPool.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Grid.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::World;
using fw::scene::EntityBridge;
using fw::scene::GameObject;

Entity TileUtils::EntityOf(const GameObject* view) {
  if (!view) return Entity::Null();
  auto* bridge = view->GetComponent<EntityBridge>();
  return bridge ? bridge->GetEntity() : Entity::Null();
}

GameObject* TileUtils::FindView(Entity e) {
  GameContext* ctx = Ctx();
  if (!ctx || !ctx->world || !ctx->world->Exists(e)) return nullptr;
  auto matches = [e](GameObject* v) { return v && v->ActiveSelf() && EntityOf(v) == e; };
  if (GameObject* v = fw::scene::EntityBridge::ViewOf(e); matches(v)) return v;
  if (auto* lcs = ctx->System<LevelCreationSystem>()) {
    if (auto* p = ctx->world->TryGet<TilePosition>(e)) {
      int idx = FlatIndex(*p, lcs->Width);
      if (idx >= 0 && idx < static_cast<int>(lcs->TileGos.size()) && matches(lcs->TileGos[idx]))
        return lcs->TileGos[idx];
    }
    for (GameObject* v : lcs->TileGos)
      if (matches(v)) return v;
  }
  // New tiles and tiles that moved are in the board views only once their
  // fall is animated; until then only their pool knows them.
  TilePools* pools = ctx->tilePools;
  if (auto* lcs = ctx->System<LevelCreationSystem>(); lcs && lcs->tilePools) pools = lcs->tilePools;
  if (!pools) return nullptr;
  for (ObjectPool* pool : pools->AllPools()) {
    if (!pool || !pool->gameObject) continue;
    for (auto& child : pool->gameObject->Children())
      if (matches(child.get())) return child.get();
  }
  return nullptr;
}

void TileUtils::ReturnToPool(GameObject* view) {
  if (!view) return;
  if (auto* pooled = view->GetComponent<PooledObject>(); pooled && pooled->Pool) pooled->Pool->ReturnObject(view);
}

void TileUtils::AddBoosterToTile(GameObject* go, BoosterType type, World& entityManager) {
  Entity e = EntityOf(go);
  Tile* tile = go ? go->GetComponent<Tile>() : nullptr;
  if (e.IsNull() || !entityManager.Exists(e) || !tile) return;
  entityManager.Set(e, BoosterData{type});
  tile->AddBooster(type);
}

void TileUtils::AddBoosterToTile(GameObject* go, BoosterType type, World& entityManager, fw::ecs::CommandBuffer& puc) {
  Entity e = EntityOf(go);
  Tile* tile = go ? go->GetComponent<Tile>() : nullptr;
  if (!go || !go->GetComponent<EntityBridge>() || entityManager.Has<BoosterData>(e) || !tile) return;
  puc.Add(e, BoosterData{type});
  tile->AddBooster(type);
}

}  // namespace game
