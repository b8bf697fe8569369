// The game screen of a run without a window: it takes the board's verdicts
// and questions, answers them the way a player would not be asked to, and
// keeps a log of what happened for the driver and the tests.
#pragma once
#include <string>
#include <vector>

#include "game/board/IGameScreen.h"

namespace game {

class GameSession;

enum class Outcome { Running, Won, Lost, Stuck };
const char* OutcomeName(Outcome o);

class HeadlessGameScreen : public IGameScreen {
 public:
  void Attach(GameSession* session) { session_ = session; }
  void OnPlayerWon() override;
  void OnPlayerLost() override;
  void OpenCantFindPossible() override;
  void OpenNoMoreMoves() override;
  void OpenBuyJellyPopup() override;
  void OpenLosePopup() override;
  GoalsModel* Goals() override;
  std::optional<bool> HasPlayerWon() override;

  Outcome outcome = Outcome::Running;
  int wins = 0, losses = 0, stuck = 0, reshuffleNotices = 0, jellyOffers = 0;
  std::vector<std::string> events;  // what the screen was told, in order

 private:
  GameSession* session_ = nullptr;
  bool playerLost_ = false;
};

}  // namespace game
