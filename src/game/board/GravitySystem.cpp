/*
 * Turns gravity requests into one settle of the board followed by one refill request. OnUpdate
 * consumes the requests, calls ApplyGravity and then works on the settled array: it tags the tile
 * now at the match index and passes the same match values on to the refill. ApplyGravity hands
 * LevelCreationSystem's array and sizes to an ApplyGravityJob, so the level must be built first.
 */
#include "game/board/GravitySystem.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "game/board/ApplyGravityJob.h"
#include "game/board/LevelCreationSystem.h"
#include "game/model/Components.h"
#include "game/model/Requests.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::With;
using fw::ecs::Without;

GravitySystem::GravitySystem(GameContext* ctx) : BoardSystem(ctx) {
  query = DeclareQuery(fw::ecs::MakeQuery(With<ApplyGravityData>{}, Without<FillEmptySlotsData>{}));
}

void GravitySystem::OnUpdate() {
  fw::log::Info("Update GravitySystem");
  fw::ecs::World& world = GetWorld();
  std::vector<Entity> events = world.Entities(query);
  if (events.empty()) return;
  // Every request of the frame is served by one settle with the first one's values.
  ApplyGravityData data = world.Get<ApplyGravityData>(events.front());
  // The extra requests go too, or they would cause another settle next frame.
  for (Entity e : events) Commands().Destroy(e);

  ApplyGravity(data.MatchSize, data.MatchIndex, data.MatchDirection);

  LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
  if (level && level->TileEntities.InRange(data.MatchIndex)) {
    // Read after the settle, so this is the tile that ended up in the cell; a tag it already has
    // is kept.
    Entity e = level->TileEntities[data.MatchIndex];
    if (world.Exists(e) && !world.Has<AddBoosterData>(e))
      world.Add(e, AddBoosterData{data.MatchSize, data.MatchDirection});
  }
  world.CreateFrom(FillEmptySlotsData{data.MatchIndex, data.MatchSize, data.MatchDirection});
}

void GravitySystem::ApplyGravity(int /*matchSize*/, int /*matchIndex*/, MoveDirection /*matchDir*/) {
  LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
  if (!level) throw std::runtime_error("no LevelCreationSystem");
  // The array must cover the full Width x Height before the job gets it.
  if (!level->TileEntities.IsCreated() || level->TileEntities.Length() < level->Width * level->Height)
    throw std::runtime_error("board array is not allocated for " + std::to_string(level->Width) + " x " +
                             std::to_string(level->Height));
  ApplyGravityJob job;
  job.Ecb = &Commands();
  job.Tiles = &level->TileEntities;
  job.World = &GetWorld();
  job.Width = level->Width;
  job.Height = level->Height;
  job.SpriteWidth = level->GetSpriteWidth();
  job.SpriteHeight = level->GetSpriteHeight();
  job.Execute();
}

}  // namespace game
