/*
 * Checks what GameState clears between levels. Reset drops the counters, flags and suggested
 * indexes and kills both timers but keeps IsCheckPossible, and OnGameRestarted also zeroes the
 * score. RaiseEverything moves the fields off their cleared values and ExpectCleared verifies them
 * afterwards, so a new per-level field is covered only when it is added to both.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "game/model/GameState.h"

using namespace game;

namespace {
void RaiseEverything(GameState& s, bool checkPossible) {
  s.SwapCount = 6;
  s.NumMoveSpawnJelly = 4;
  s.IsBoosting = s.IsKnifeCutting = s.IsPlayingEndGameSequence = true;
  s.HasJelly = s.IsJellyDestroy = s.IsSwapping = true;
  s.IsTutorial = s.IsPlayerWon = s.IsPopup = s.IsPopupNoPossible = true;
  s.IsCheckPossible = checkPossible;
  s.SuggestIndexes = {3, 4, 5};
}

void ExpectCleared(const GameState& s) {
  EXPECT_EQ(s.SwapCount, 0);
  EXPECT_EQ(s.NumMoveSpawnJelly, 0);
  for (bool flag : {s.IsBoosting, s.IsKnifeCutting, s.IsPlayingEndGameSequence, s.HasJelly, s.IsJellyDestroy,
                    s.IsSwapping, s.IsTutorial, s.IsPlayerWon, s.IsPopup, s.IsPopupNoPossible})
    EXPECT_FALSE(flag);
  EXPECT_TRUE(s.SuggestIndexes.empty());
}
}  // namespace

TEST(GameState, ResetClearsTheLevelButKeepsIsCheckPossible) {
  for (bool checkPossible : {true, false}) {
    GameState s;
    RaiseEverything(s, checkPossible);
    s.Reset();
    ExpectCleared(s);
    EXPECT_EQ(s.IsCheckPossible, checkPossible);
  }
}

TEST(GameState, ResetKillsBothTimersWithoutRunningThem) {
  auto& tweens = fw::tween::Tweens();
  tweens.Clear();
  GameState s;
  int fired = 0;
  s.SuggestSequence = tweens.Sequence().AppendInterval(5).AppendCallback([&] { ++fired; });
  s.TutorialSequence = tweens.Sequence().AppendInterval(2.5f).AppendCallback([&] { ++fired; });
  // Reset empties the state's own handles, so copies are taken first to ask the tween engine about
  // the sequences afterwards.
  fw::tween::Handle suggest = s.SuggestSequence, tutorial = s.TutorialSequence;
  s.Reset();
  // Ten is past both intervals, 5 and 2.5, so a sequence that survived Reset would have raised the
  // counter.
  tweens.Update(10);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(tweens.IsActive(suggest));
  EXPECT_FALSE(tweens.IsActive(tutorial));
  EXPECT_TRUE(s.SuggestSequence.IsNull());
  s.Reset();  // nothing left to kill: still fine
}

TEST(GameState, RestartZeroesTheScoreAndResets) {
  GameState state;
  EXPECT_EQ(state.Score, 0);
  state.Score = 880;
  RaiseEverything(state, true);
  state.OnGameRestarted();
  EXPECT_EQ(state.Score, 0);
  ExpectCleared(state);
  EXPECT_TRUE(state.IsCheckPossible);
}
