// The flags and counters through which the board systems, the game screen
// and the popups coordinate during a level. The static fields outlive
// scenes, so a level starts with Reset(). They are per thread, like the
// frame clock: bots play games side by side, one per thread.
#pragma once
#include <vector>

#include "engine/tween/handle.h"
#include "game/model/IRestartable.h"

namespace game {

class GameState : public IRestartable {
 public:
  int Score = 0;

  static inline thread_local int SwapCount = 0;
  static inline thread_local bool IsBoosting = false;
  static inline thread_local bool IsKnifeCutting = false;
  static inline thread_local bool IsPlayingEndGameSequence = false;
  static inline thread_local bool HasJelly = false;
  static inline thread_local bool IsJellyDestroy = false;
  static inline thread_local int NumMoveSpawnJelly = 0;
  static inline thread_local bool IsSwapping = false;
  // Only tested and cleared by the game; Reset leaves it alone.
  static inline thread_local bool IsCheckPossible = false;
  static inline thread_local bool IsTutorial = false;
  static inline thread_local bool IsPlayerWon = false;
  static inline thread_local bool IsPopup = false;
  static inline thread_local bool IsPopupNoPossible = false;
  // Flat cell indices of the move to hint.
  static inline thread_local std::vector<int> SuggestIndexes;
  // Pending hint and tutorial timers.
  static inline thread_local fw::tween::Handle SuggestSequence;
  static inline thread_local fw::tween::Handle TutorialSequence;

  // Start of a level: counters 0, flags false except IsCheckPossible, hint
  // cleared, both timers killed without running their callbacks.
  static void Reset();
  // Score 0, then Reset().
  void OnGameRestarted() override;
};

}  // namespace game
