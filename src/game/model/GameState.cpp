/*
 * Puts the per-thread level state back to its starting values; a restart also clears the score, an
 * instance field that the static Reset() cannot reach.
 */
#include "game/model/GameState.h"

#include "engine/tween/tween.h"

namespace game {

void GameState::Reset() {
  SwapCount = 0;
  NumMoveSpawnJelly = 0;
  IsBoosting = false;
  IsKnifeCutting = false;
  IsPlayingEndGameSequence = false;
  HasJelly = false;
  IsJellyDestroy = false;
  IsSwapping = false;
  IsTutorial = false;
  IsPlayerWon = false;
  IsPopup = false;
  IsPopupNoPossible = false;
  SuggestIndexes.clear();
  fw::tween::Tweens().Kill(SuggestSequence, false);
  fw::tween::Tweens().Kill(TutorialSequence, false);
  // Empty handles keep later code from holding on to a killed timer.
  SuggestSequence = {};
  TutorialSequence = {};
}

void GameState::OnGameRestarted() {
  Score = 0;
  Reset();
}

}  // namespace game
