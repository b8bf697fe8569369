/*
 * Tests the static per-level flags, counters and timers of GameState, and the score held by an
 * instance. RaiseEverything dirties the statics, a reset or restart runs, and ExpectCleared looks
 * at the result. IsCheckPossible is left out of that cycle because Reset keeps it, so tests that
 * set it deal with it themselves. A last test shows that a flag set on one thread isn't visible on
 * another.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/tween/tween.h"
#include "game/model/GameState.h"

using namespace game;

namespace {
// A field added to Reset belongs both here and in ExpectCleared; if it isn't raised first, the
// check would pass on its default value.
void RaiseEverything(bool checkPossible) {
  GameState::SwapCount = 6;
  GameState::NumMoveSpawnJelly = 4;
  GameState::IsBoosting = GameState::IsKnifeCutting = GameState::IsPlayingEndGameSequence = true;
  GameState::HasJelly = GameState::IsJellyDestroy = GameState::IsSwapping = true;
  GameState::IsTutorial = GameState::IsPlayerWon = GameState::IsPopup = GameState::IsPopupNoPossible = true;
  GameState::IsCheckPossible = checkPossible;
  GameState::SuggestIndexes = {3, 4, 5};
}

void ExpectCleared() {
  EXPECT_EQ(GameState::SwapCount, 0);
  EXPECT_EQ(GameState::NumMoveSpawnJelly, 0);
  for (bool flag : {GameState::IsBoosting, GameState::IsKnifeCutting, GameState::IsPlayingEndGameSequence,
                    GameState::HasJelly, GameState::IsJellyDestroy, GameState::IsSwapping, GameState::IsTutorial,
                    GameState::IsPlayerWon, GameState::IsPopup, GameState::IsPopupNoPossible})
    EXPECT_FALSE(flag);
  EXPECT_TRUE(GameState::SuggestIndexes.empty());
}
}  // namespace

TEST(GameState, ResetClearsTheLevelButKeepsIsCheckPossible) {
  for (bool checkPossible : {true, false}) {
    RaiseEverything(checkPossible);
    GameState::Reset();
    ExpectCleared();
    EXPECT_EQ(GameState::IsCheckPossible, checkPossible);
  }
}

TEST(GameState, ResetKillsBothTimersWithoutRunningThem) {
  auto& tweens = fw::tween::Tweens();
  // The tween manager is shared, so earlier tweens are dropped before time is advanced below.
  tweens.Clear();
  int fired = 0;
  GameState::SuggestSequence = tweens.Sequence().AppendInterval(5).AppendCallback([&] { ++fired; });
  GameState::TutorialSequence = tweens.Sequence().AppendInterval(2.5f).AppendCallback([&] { ++fired; });
  // Copies are taken because Reset nulls the static handle; the old handles are still needed to
  // ask whether their tweens are alive.
  fw::tween::Handle suggest = GameState::SuggestSequence, tutorial = GameState::TutorialSequence;
  GameState::Reset();
  // Ten seconds is past both delays, 5 and 2.5, so a timer that survived the reset would have
  // fired.
  tweens.Update(10);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(tweens.IsActive(suggest));
  EXPECT_FALSE(tweens.IsActive(tutorial));
  EXPECT_TRUE(GameState::SuggestSequence.IsNull());
  GameState::Reset();  // nothing left to kill: still fine
}

TEST(GameState, RestartZeroesTheScoreAndResets) {
  GameState state;
  EXPECT_EQ(state.Score, 0);
  state.Score = 880;
  RaiseEverything(true);
  state.OnGameRestarted();
  EXPECT_EQ(state.Score, 0);
  ExpectCleared();
  EXPECT_TRUE(GameState::IsCheckPossible);
  // Put back by hand, as neither Reset nor a restart lowers this flag and it would carry over to
  // later tests on this thread.
  GameState::IsCheckPossible = false;
}

TEST(GameState, EachThreadPlaysItsOwnLevel) {
  GameState::IsPopup = true;
  // Starts as true so that the false expected below can only come from the other thread having
  // read its own flag.
  bool seenInOtherThread = true;
  std::thread([&] { seenInOtherThread = GameState::IsPopup; }).join();
  EXPECT_FALSE(seenInOtherThread);
  GameState::Reset();
}
