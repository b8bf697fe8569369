/*
 * Stands in for the game window by turning each board callback into a counter, a log line and, for
 * an ending, an outcome. Endings also lock the input through the attached session, so a driver can
 * read the outcome when the board goes quiet. Nothing here waits for an answer.
 */
#include "game/level/HeadlessGameScreen.h"

#include "engine/tween/tween.h"
#include "game/board/MoveHintSystem.h"
#include "game/level/GameSession.h"
#include "game/model/GameState.h"

namespace game {

const char* OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::Won:
      return "won";
    case Outcome::Lost:
      return "lost";
    case Outcome::Stuck:
      return "stuck";
    default:
      return "running";
  }
}

// Null until Attach has been called, which HasPlayerWon passes on as no answer.
GoalsModel* HeadlessGameScreen::Goals() { return session_ ? &session_->Goals() : nullptr; }

void HeadlessGameScreen::OnPlayerWon() {
  // A level is won once; later settles of the same board only confirm it.
  if (session_->State().IsPlayerWon || session_->State().IsPlayingEndGameSequence) return;
  ++wins;
  events.push_back("won");
  session_->State().IsPlayerWon = true;
  // The hint animation is stopped before the hint itself is removed below.
  fw::tween::Tweens().Kill(session_->State().SuggestSequence);
  if (session_)
    if (auto* hint = session_->System<MoveHintSystem>()) {
      hint->DestroySuggetion();
      session_->Context().inputLock.Lock(InputLockReason::LevelOver);
    }
  // Set without a check, unlike the other endings, which only replace Running: a win overrides an
  // earlier Lost or Stuck.
  outcome = Outcome::Won;
}

void HeadlessGameScreen::OnPlayerLost() {
  // The board may report the same loss again; only the first report is counted and logged.
  if (playerLost_) return;
  playerLost_ = true;
  ++losses;
  events.push_back("lost");
  if (outcome == Outcome::Running) outcome = Outcome::Lost;
  if (session_)
    if (auto* hint = session_->System<MoveHintSystem>()) {
      hint->DestroySuggetion();
      session_->Context().inputLock.Lock(InputLockReason::LevelOver);
    }
}

void HeadlessGameScreen::OpenCantFindPossible() {
  ++stuck;
  events.push_back("no possible move: restart?");
  session_->State().IsPopupNoPossible = true;
  if (outcome == Outcome::Running) outcome = Outcome::Stuck;
  if (session_) session_->Context().inputLock.Lock(InputLockReason::Popup);
}

void HeadlessGameScreen::OpenNoMoreMoves() {
  ++reshuffleNotices;
  events.push_back("no more moves: reshuffle");
}

void HeadlessGameScreen::OpenBuyJellyPopup() {
  ++jellyOffers;
  events.push_back("buy jelly offered");
}

void HeadlessGameScreen::OpenLosePopup() {
  ++losses;
  events.push_back("lose popup");
  if (outcome == Outcome::Running) outcome = Outcome::Lost;
}

// Three answers: won, not won, or nullopt when there are no goals to ask.
std::optional<bool> HeadlessGameScreen::HasPlayerWon() {
  GoalsModel* goals = Goals();
  if (!goals) return std::nullopt;
  return goals->HasPlayerWon();
}

}  // namespace game
