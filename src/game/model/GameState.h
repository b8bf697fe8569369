// The flags and counters through which the board systems, the game screen
// and the popups coordinate during a level. One per game, owned by its
// session and reached through the level's context; a level starts with
// Reset().
#pragma once
#include <vector>

#include "engine/tween/handle.h"
#include "game/model/IRestartable.h"

namespace game {

class GameState : public IRestartable {
 public:
  int Score = 0;

  int SwapCount = 0;
  bool IsBoosting = false;
  bool IsKnifeCutting = false;
  bool IsPlayingEndGameSequence = false;
  bool HasJelly = false;
  bool IsJellyDestroy = false;
  int NumMoveSpawnJelly = 0;
  bool IsSwapping = false;
  // Only tested and cleared by the game; Reset leaves it alone.
  bool IsCheckPossible = false;
  bool IsTutorial = false;
  bool IsPlayerWon = false;
  bool IsPopup = false;
  bool IsPopupNoPossible = false;
  // Flat cell indices of the move to hint.
  std::vector<int> SuggestIndexes;
  // Pending hint and tutorial timers.
  fw::tween::Handle SuggestSequence;
  fw::tween::Handle TutorialSequence;

  // The markers of this attempt, cleared by OnClear when an attempt
  // starts (Reset leaves them alone).
  // Already continued once after running out of moves: the next loss goes
  // straight to the lose popup.
  bool onContinue = false;
  // The buy-jelly offer: 0 not offered yet; 1 offered, -1 bought, 2 lose
  // shown (owned by the jelly flow).
  int showBuyJelly = 0;

  // Start of a level: counters 0, flags false except IsCheckPossible, hint
  // cleared, both timers killed without running their callbacks.
  void Reset();
  // Score 0, then Reset().
  void OnGameRestarted() override;
  // A new attempt: neither continued nor offered a jelly yet.
  void OnClear() {
    onContinue = false;
    showBuyJelly = 0;
  }
};

}  // namespace game
