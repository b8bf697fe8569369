// The end of a move: runs once per settled wave, after the fall animation.
#include <exception>
#include <optional>

#include "engine/base/log.h"
#include "game/board/AnimateGravitySystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/PlayerInputSystem.h"
#include "game/goals/GoalsModel.h"
#include "game/goals/UpdateRemainingMovesUiSystem.h"
#include "game/level/IGameScreen.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Requests.h"

namespace game {

using fw::ecs::Entity;

void AnimateGravitySystem::OnGravityCompleted() {
  try {
    fw::ecs::World& world = GetWorld();
    PlayerInputSystem* input = InputSystem();
    UpdateRemainingMovesUiSystem* movesSystem = UpdateMovesSystem();
    std::optional<int> remainingMoves;
    if (movesSystem) remainingMoves = movesSystem->numRemainingMoves;

    // The next booster, or the news that the board is settled.
    const size_t pending = world.CountWith<PendingBoosterData>();
    const bool exploding = input && input->isBoosterExploding;
    const bool chainResolving = input && input->isBoosterChainResolving;
    bool firedBooster = pending > 0;
    if (!exploding && pending == 0 && !chainResolving) {
      if (!input || input->PendingBoosterTiles.empty()) {
        world.CreateFrom(GravityFinishedEvent{});
      } else {
        Entity next = input->PendingBoosterTiles.front();
        input->PendingBoosterTiles.erase(input->PendingBoosterTiles.begin());
        if (world.Exists(next)) {
          if (!world.Has<PendingBoosterData>(next)) world.Add(next, PendingBoosterData{});
          world.CreateFrom(ResolveBoostersData{});
          firedBooster = true;
        }
      }
    }
    if (pending > 0) world.CreateFrom(ResolveBoostersData{});

    // Jelly spreads at most once per move.
    if (!ctx->gameState->IsPlayerWon && !ctx->gameState->IsPlayingEndGameSequence) {
      if (LevelCreationSystem* level = LevelCreation()) {
        level->CheckJelly();
        if (ctx->gameState->HasJelly) {
          if (!ctx->gameState->IsJellyDestroy && remainingMoves && *remainingMoves != ctx->gameState->NumMoveSpawnJelly) {
            level->SpawnRandomJelly();
            ctx->gameState->NumMoveSpawnJelly = *remainingMoves;
          }
          ctx->gameState->IsJellyDestroy = false;
        }
      }
    }

    // The verdict; without a screen (level gone, headless checks) none.
    IGameScreen* screen = gameScreen();
    if (ctx->gameState->IsPlayingEndGameSequence) {
      if (screen) screen->AdvanceEndGameSequence();
    } else if (screen && screen->Goals()) {
      if (screen->Goals()->HasPlayerWon())
        screen->OnPlayerWon();
      else if (remainingMoves && *remainingMoves <= 0)
        screen->OnPlayerLost();
      else if (ctx->gameState->SwapCount >= GameplayConstants::GameOverSwapCount)
        screen->OpenCantFindPossible();
    }

    // Ask for the possible-move search.
    if (!ctx->gameState->IsCheckPossible && !ctx->gameState->IsPlayingEndGameSequence && !ctx->gameState->IsBoosting &&
        !ctx->gameState->IsPlayerWon && !ctx->gameState->IsSwapping && !ctx->gameState->IsKnifeCutting)
      world.CreateFrom(CheckPossibleMoveTag{});

    if (!ctx->gameState->IsPlayerWon) {
      ctx->inputLock.UnlockMove();
      // A booster fired here settles in a wave of its own, and its end of
      // move comes back here.
      if (firedBooster) ctx->inputLock.Lock(InputLockReason::BoosterWave);
    }
  } catch (const std::exception& ex) {
    fw::log::Error("OnGravityCompleted: " + std::string(ex.what()));
  }
}

}  // namespace game
