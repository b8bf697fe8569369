// The end of a move: runs once per settled wave, after the fall animation.
#include <algorithm>
#include <exception>
#include <optional>

#include "engine/base/log.h"
#include "game/board/AnimateGravitySystem.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/IGameScreen.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Requests.h"

namespace game {

using fw::ecs::Entity;

bool AnimateGravitySystem::NextBoosterOrSettled(fw::ecs::World& world, BoosterWave& wave, bool& fired) {
  // A mark on something that is no booster (any more) can never go off.
  for (Entity e : world.Entities(fw::ecs::MakeQuery(fw::ecs::With<PendingBoosterData>{})))
    if (!world.Has<BoosterData>(e)) world.Remove<PendingBoosterData>(e);
  const size_t due = world.CountWith<PendingBoosterData>();
  const GameState& state = *ctx->gameState;
  auto* boosters = ctx->System<BoosterResolutionSystem>();
  const bool waveUnderWay = state.IsBoosting || state.IsKnifeCutting || (boosters && boosters->WaveUnderWay());
  bool queued = false;
  {
    auto& queue = wave.pending;
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [&](Entity e) { return !world.Exists(e) || !world.Has<BoosterData>(e); }),
                queue.end());
    queued = !queue.empty();
    // Nothing due, queued or on its way: whatever set the flag (a knife strike
    // that met no booster) has nothing left to fire.
    if (wave.exploding && !due && !queued && !waveUnderWay) wave.exploding = false;
  }
  const bool exploding = wave.exploding;
  const bool chainResolving = wave.chainResolving;
  bool settled = false;
  fired = due > 0;
  if (!exploding && due == 0 && !chainResolving) {
    if (!queued) {
      if (!waveUnderWay) {
        world.CreateFrom(GravityFinishedEvent{});
        settled = true;
      }
    } else {
      Entity next = wave.pending.front();
      wave.pending.erase(wave.pending.begin());
      if (!world.Has<PendingBoosterData>(next)) world.Add(next, PendingBoosterData{});
      world.CreateFrom(ResolveBoostersData{});
      fired = true;
    }
  }
  if (due > 0) world.CreateFrom(ResolveBoostersData{});
  return settled;
}

void AnimateGravitySystem::OnGravityCompleted() {
  try {
    fw::ecs::World& world = GetWorld();
    UpdateRemainingMovesUiSystem* movesSystem = UpdateMovesSystem();
    std::optional<int> remainingMoves;
    if (movesSystem) remainingMoves = movesSystem->numRemainingMoves;

    // The next booster, or the news that the board is settled.
    bool firedBooster = false;
    const bool settled = NextBoosterOrSettled(world, ctx->boosterWave, firedBooster);

    // Jelly spreads at most once per move.
    if (!ctx->gameState->IsPlayerWon && !ctx->gameState->IsPlayingEndGameSequence) {
      if (LevelCreationSystem* level = LevelCreation()) {
        level->CheckJelly();
        if (ctx->gameState->HasJelly) {
          if (!ctx->gameState->IsJellyDestroy && remainingMoves &&
              *remainingMoves != ctx->gameState->NumMoveSpawnJelly) {
            level->SpawnRandomJelly();
            ctx->gameState->NumMoveSpawnJelly = *remainingMoves;
          }
          ctx->gameState->IsJellyDestroy = false;
        }
      }
    }

    // The verdict; without a screen (level gone, headless checks) none.
    // A move is judged once its last booster wave has settled: a wave still
    // to come may meet the last goal.
    GameState& state = *ctx->gameState;
    IGameScreen* screen = gameScreen();
    if (state.IsPlayingEndGameSequence) {
      if (screen) screen->AdvanceEndGameSequence();
    } else if (std::optional<bool> won = settled && screen ? screen->HasPlayerWon() : std::nullopt) {
      if (*won)
        screen->OnPlayerWon();
      else if (remainingMoves && *remainingMoves <= 0)
        screen->OnPlayerLost();
      else if (state.SwapCount >= GameplayConstants::GameOverSwapCount)
        screen->OpenCantFindPossible();
    }

    // The possible-move search belongs to a settled board: a search during
    // a booster wave would reshuffle under it.
    if (settled && !state.IsCheckPossible && !state.IsPlayingEndGameSequence && !state.IsBoosting &&
        !state.IsPlayerWon && !state.IsSwapping && !state.IsKnifeCutting)
      world.CreateFrom(CheckPossibleMoveTag{});

    // The board opens when the move is over; a booster fired here settles in
    // a wave of its own, whose end of move comes back here.
    if (!state.IsPlayerWon) {
      if (settled)
        ctx->inputLock.UnlockMove();
      else if (firedBooster)
        ctx->inputLock.Lock(InputLockReason::BoosterWave);
    }
  } catch (const std::exception& ex) {
    fw::log::Error("OnGravityCompleted: " + std::string(ex.what()));
  }
}

}  // namespace game
