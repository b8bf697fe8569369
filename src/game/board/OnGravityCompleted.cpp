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
    if (!GameState::IsPlayerWon && !GameState::IsPlayingEndGameSequence) {
      if (LevelCreationSystem* level = LevelCreation()) {
        level->CheckJelly();
        if (GameState::HasJelly) {
          if (!GameState::IsJellyDestroy && remainingMoves && *remainingMoves != GameState::NumMoveSpawnJelly) {
            level->SpawnRandomJelly();
            GameState::NumMoveSpawnJelly = *remainingMoves;
          }
          GameState::IsJellyDestroy = false;
        }
      }
    }

    // The verdict; without a screen (level gone, headless checks) none.
    IGameScreen* screen = gameScreen();
    if (GameState::IsPlayingEndGameSequence) {
      if (screen) screen->AdvanceEndGameSequence();
    } else if (screen && screen->Goals()) {
      if (screen->Goals()->HasPlayerWon())
        screen->OnPlayerWon();
      else if (remainingMoves && *remainingMoves <= 0)
        screen->OnPlayerLost();
      else if (GameState::SwapCount >= GameplayConstants::GameOverSwapCount)
        screen->OpenCantFindPossible();
    }

    // Ask for the possible-move search.
    if (!GameState::IsCheckPossible && !GameState::IsPlayingEndGameSequence && !GameState::IsBoosting &&
        !GameState::IsPlayerWon && !GameState::IsSwapping && !GameState::IsKnifeCutting)
      world.CreateFrom(CheckPossibleMoveTag{});

    if (!GameState::IsPlayerWon) {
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
