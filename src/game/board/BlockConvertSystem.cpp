/*
 * On each update, writes a Block BlockerData onto the entity in the cell that each blocking slot
 * names, so a tile that has just moved in becomes fixed for ApplyGravityJob.
 */
#include "game/board/BlockConvertSystem.h"

#include "engine/base/log.h"
#include "game/board/LevelCreationSystem.h"
#include "game/model/Components.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::With;

BlockConvertSystem::BlockConvertSystem(GameContext* ctx) : BoardSystem(ctx) {
  // Overrides the disabled state set by the BoardSystem constructor.
  Enabled = true;
  query = DeclareQuery(fw::ecs::MakeQuery(With<BlockSlotData>{}));
}

void BlockConvertSystem::OnUpdate() {
  LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
  if (!level || !level->TileEntities.IsCreated()) return;
  fw::ecs::World& world = GetWorld();
  std::vector<BlockSlotData> slots;
  for (Entity e : world.Entities(query)) slots.push_back(world.Get<BlockSlotData>(e));
  for (const BlockSlotData& slot : slots) {
    if (!level->TileEntities.InRange(slot.tilePosition)) {
      if (!reportedBadSlot)
        fw::log::Error("BlockConvertSystem: blocking slot names cell " + std::to_string(slot.tilePosition) +
                       " outside the board of " + std::to_string(level->TileEntities.Length()) + " cells");
      reportedBadSlot = true;
      continue;
    }
    Entity e = level->TileEntities[slot.tilePosition];
    // An empty cell is passed over and picked up on a later update once something stands in it.
    if (world.Exists(e)) world.Set(e, BlockerData{BlockerType::Block});
  }
}

}  // namespace game
