// Records what the board asked of the screen.
#pragma once
#include <optional>

#include "game/board/IGameScreen.h"
#include "game/goals/GoalsModel.h"
#include "game/model/LevelData.h"

namespace game::test {

// Counts the screen calls it receives and does nothing else with them, but answers goal and win
// queries from a real GoalsModel that SetGoalMet fills.
class RecordingScreen : public IGameScreen {
 public:
  void OnPlayerWon() override { ++won; }
  void OnPlayerLost() override { ++lost; }
  void OpenCantFindPossible() override { ++cantFind; }
  void OpenNoMoreMoves() override { ++noMoreMoves; }
  void AdvanceEndGameSequence() override { ++endGameSteps; }
  GoalsModel* Goals() override { return &goals; }
  std::optional<bool> HasPlayerWon() override { return goals.HasPlayerWon(); }

  // One "collect 5 fruit" goal, open or already met.
  void SetGoalMet(bool met) {
    LevelData level;
    // A met goal is one that asks for 0 tiles, so nothing has to be collected first.
    level.Goals.push_back(LevelGoalData{GoalType::CollectTiles, ColorTileType::Color1, {}, {}, {}, {}, met ? 0 : 5});
    goals.Initialize(level, {});
  }

  // Goals() hands out this member's address, so the screen must outlive its users.
  GoalsModel goals;
  int won = 0, lost = 0, cantFind = 0, noMoreMoves = 0, endGameSteps = 0;
};

}  // namespace game::test
