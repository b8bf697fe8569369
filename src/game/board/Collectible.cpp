#include <exception>

#include "engine/base/log.h"
#include "game/board/GameContext.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Grid.h"
#include "game/model/Requests.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::ecs::Entity;

// A collectible is collected once nothing but holes lies below it.
void Collectible::OnTileFell() {
  GameContext* ctx = Ctx();
  if (!ctx || !ctx->world) return;
  try {
    LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
    if (!level) return;
    fw::ecs::World& world = *ctx->world;
    Entity self = TileUtils::EntityOf(gameObject);
    const TilePosition* found = world.TryGet<TilePosition>(self);
    if (!found) return;
    const TilePosition pos = *found;  // the entity goes with the tile below
    const int width = level->Width, height = level->Height;
    if (pos.X < 0 || pos.X >= width || pos.Y < 0 || pos.Y >= height) return;
    for (int y = pos.Y + 1; y < height; ++y)
      if (!world.Has<HoleSlotData>(level->TileEntities[FlatIndex(pos.X, y, width)])) return;

    ctx->inputLock.Lock(InputLockReason::ChainReleased);  // the landing settles like a move
    TileUtils::DestroyTile(FlatIndex(pos, width), level->TileEntities, level->TileGos, level->Slots, ctx->particlePools,
                           true);
    if (!ctx->boosterWave.exploding) {
      world.CreateFrom(ApplyGravityData{0, 0, MoveDirection::Vertical});
      // The input locked above opens at the end of move this settle calls,
      // also when nothing comes down into the cell.
      world.CreateFrom(CheckGravityTag{});
    }
    SoundManager::Instance().Play("Collectable");
  } catch (const std::exception& ex) {
    fw::log::Error("Collectible.OnTileFell: " + std::string(ex.what()));
  }
}

}  // namespace game
