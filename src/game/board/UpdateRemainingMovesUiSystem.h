// Counts the moves left: one less per frame in which a move completed.
#pragma once
#include "game/board/BoardSystem.h"

namespace game {

class UpdateRemainingMovesUiSystem : public BoardSystem {
 public:
  explicit UpdateRemainingMovesUiSystem(GameContext* ctx);
  std::string Name() const override { return "UpdateRemainingMovesUiSystem"; }
  // Sets the budget (not added to it): level start, or extra moves bought.
  void Initialize(int moves);
  int NumRemainingMoves() const { return numRemainingMoves; }
  // What the moves label shows.
  int Shown() const { return numRemainingMoves < 0 ? 0 : numRemainingMoves; }

  int numRemainingMoves = 0;  // may go below zero

 protected:
  void OnUpdate() override;
};

}  // namespace game
