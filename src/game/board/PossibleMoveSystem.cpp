/*
 * Consumes the pending check requests and runs the search at once on the level's board, or opens
 * the restart screen when reshuffling has been given up. The shared game state steers it:
 * IsSwapping holds the requests back and SwapCount chooses between search and screen.
 */
#include "game/board/PossibleMoveSystem.h"

#include "engine/base/log.h"
#include "game/board/IGameScreen.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/PossibleMoveJob.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Requests.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::With;

namespace {
// Reshuffling has been given up once the count passes the last reshuffle.
constexpr int kGaveUpSwapCount = GameplayConstants::GameOverSwapCount + 1;
}  // namespace

PossibleMoveSystem::PossibleMoveSystem(GameContext* ctx) : BoardSystem(ctx) {
  query = DeclareQuery(fw::ecs::MakeQuery(With<CheckPossibleMoveTag>{}));
  matchEndQuery = DeclareQuery(fw::ecs::MakeQuery(With<MatchEndEvent>{}));
}

void PossibleMoveSystem::OnUpdate() {
  fw::log::Info("<color=green> Update possible move</color>");
  // A reshuffle is pending; its own request comes once it is done.
  if (ctx->gameState->IsSwapping) return;
  fw::ecs::World& world = GetWorld();
  // One search answers all the requests waiting now.
  for (Entity e : world.Entities(query)) world.Destroy(e);
  // If GameOverSwapCount were 3, counts 0 to 3 would still search and 4 would open the screen.
  if (ctx->gameState->SwapCount < kGaveUpSwapCount) {
    FindPossibleMove();
  } else if (ctx->screen) {
    ctx->screen->OpenCantFindPossible();
  }
}

void PossibleMoveSystem::FindPossibleMove() {
  LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
  if (!level || !level->TileEntities.IsCreated()) return;
  PossibleMoveJob job;
  // The search queues its reshuffle event in this system's command buffer instead of creating it
  // in the world directly.
  job.Ecb = &Commands();
  job.Tiles = &level->TileEntities;
  job.Width = level->Width;
  job.Height = level->Height;
  job.World = &GetWorld();
  job.State = ctx->gameState;
  job.Execute();
}

}  // namespace game
