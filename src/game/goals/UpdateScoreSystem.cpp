/*
 * Turns the tile events present in a frame into score and hands the total to the score bar, the
 * game state and the goals. The running total lives in this system, so the other copies are
 * overwritten rather than added to.
 */
#include "game/goals/UpdateScoreSystem.h"

#include "game/goals/GoalsModel.h"
#include "game/goals/ScoreModel.h"
#include "game/model/Events.h"
#include "game/model/GameConfiguration.h"
#include "game/model/GameState.h"

namespace game {

using namespace fw::ecs;

UpdateScoreSystem::UpdateScoreSystem(GameContext* ctx) : BoardSystem(ctx) {
  DeclareQuery(MakeQuery(With<TileDestroyedEvent>{}));
}

void UpdateScoreSystem::Initialize() {
  score = 0;
  Enabled = true;
  if (ctx->score) ctx->score->UpdateScore(0);
}

void UpdateScoreSystem::OnGameRestarted() {
  score = 0;
  if (ctx->gameState) ctx->gameState->OnGameRestarted();
  if (ctx->score) ctx->score->OnGameRestarted();
}

void UpdateScoreSystem::OnUpdate() {
  int perTile = ctx->config ? ctx->config->DefaultTileScore : 0;
  // Three events at 10 points each add 30. The events are counted, not destroyed.
  int change = static_cast<int>(GetWorld().CountWith<TileDestroyedEvent>()) * perTile;
  if (change >= 1) {
    score += change;
    if (ctx->score) ctx->score->UpdateScore(score);
    if (ctx->gameState) ctx->gameState->Score = score;
  }
  // Runs even in a frame that scored nothing.
  if (ctx->goals) ctx->goals->OnScoreUpdated(score);
}

}  // namespace game
