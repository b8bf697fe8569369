// What the board asks of the screen that runs a level: the verdicts at the
// end of a move and the questions that need a popup. The headless driver
// and the windowed game each provide one.
#pragma once
#include <optional>

#include "game/model/Enums.h"

namespace game {

class GoalsModel;

class IGameScreen {
 public:
  virtual ~IGameScreen() = default;
  virtual void OnPlayerWon() = 0;
  virtual void OnPlayerLost() = 0;
  // Five reshuffles found no move: ask whether to restart.
  virtual void OpenCantFindPossible() = 0;
  // A board without a possible move is about to be reshuffled.
  virtual void OpenNoMoreMoves() {}
  virtual void AdvanceEndGameSequence() {}
  virtual void OpenBuyJellyPopup() {}
  virtual void OpenLosePopup() {}
  // A powerup button was tapped with none in stock: offer the shop.
  virtual void OpenPowerupShop(PowerupType) {}
  virtual GoalsModel* Goals() = 0;
  // Whether every goal is met; none when there are no goals to judge (then
  // the end of a move gives no verdict).
  virtual std::optional<bool> HasPlayerWon() = 0;
};

}  // namespace game
