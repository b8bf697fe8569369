// The "Game" scene: one level from its goals popup to its end. Owns the
// level's session, its interface and its board view, and the operations
// the board and the popups call: pause, continue, restart, leave, and the
// win and loss flows (award of left-over moves, win popup, out of moves,
// lose popup, jelly offer, the stuck-board question).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/handle.h"
#include "game/board/IGameScreen.h"
#include "game/level/GameSession.h"
#include "game/model/GameState.h"
#include "game/screens/BaseScreen.h"

namespace fw::ui {
class Button;
}

namespace game {

class GameplayUI;
class BoardView;
class TutorialSystem;

class GameScreen : public BaseScreen, public IGameScreen {
 public:
  explicit GameScreen(GameApp& app);
  ~GameScreen() override;

  // BaseScreen
  void Start() override;
  void Simulate(float dt) override;
  void Update(float dt) override;
  void HandlePointer(fw::input::PointerInput& input) override;
  void Draw(fw::render::Renderer& r) override;
  void Resize(int pixelW, int pixelH) override;
  bool AtRest() override;
  bool Animating() override;
  double NextChangeIn() override;
  std::vector<fw::ui::Canvas*> Canvases() override;
  std::string StatusLine() override;

  // What the board asks.
  void OnPlayerWon() override;
  void OnPlayerLost() override;
  void OpenCantFindPossible() override;
  void OpenNoMoreMoves() override { OpenNoMoreMovePopup(); }
  void AdvanceEndGameSequence() override;
  void OpenBuyJellyPopup() override;
  void OpenLosePopup() override;
  void OpenPowerupShop(PowerupType type) override;
  GoalsModel* Goals() override;
  std::optional<bool> HasPlayerWon() override;

  // The screen's operations.
  void OnStart();
  void ShowGoalPopup();
  void OpenPopupAndLockInput();
  void ClosePopupAndUnlockInput();
  void OnSettingsButtonPressed();
  void ContinueGame();
  void RestartGame();
  void _RestartGame();
  void PenalizePlayer();
  void ExitGame();
  void NextGame();
  void OpenTopCanvas() { topCanvas_ = true; }
  void CloseTopCanvas() { topCanvas_ = false; }
  void OnSkipCompleteGame();
  void OpenCoinsPopup();
  void OpenOutOfMovesPopup();
  void OpenWinPopup();
  void OpenNoMoreMovePopup();
  int ScorePerMove() const;

  GameSession& Session() { return *session_; }
  GameState& GS() { return session_->State(); }
  bool Ready() const { return ready_; }
  int LevelNumber() const;
  bool PlayerLost() const { return playerLost; }
  bool IsPopupLayerOpen() const { return popupDepth_ > 0; }
  // The board waits for the player's next move.
  bool AwaitingMove();
  GameplayUI* Hud() { return hud_.get(); }
  // The final score and stars of the win, once it was applied.
  int WinScore() const { return winScore_; }
  int WinStars() const { return winStars_; }
  int WinCoins() const { return winCoins_; }
  bool WinApplied() const { return winApplied_; }
  int AwardConverted() const { return awardConverted_; }

 private:
  void InitializeLevel(int levelNumber);
  void BeginEndGameAwardSequence();
  void AwardStart();
  void AwardStep();
  void OpenWinPopupAsync();
  void StopBoard();
  void Kill(fw::tween::Handle& h);
  fw::tween::Handle After(float seconds, std::function<void()> f);

  std::unique_ptr<GameSession> session_;
  std::unique_ptr<GameplayUI> hud_;
  std::unique_ptr<BoardView> view_;
  fw::ui::Button* pause_ = nullptr;
  bool ready_ = false;
  bool playerLost = false;
  bool topCanvas_ = false;
  bool boardStopped_ = false;
  int popupDepth_ = 0;

  fw::tween::Handle outOfMovesRoutine, awardRoutine, openWinRoutine, showSkipRoutine, loseRoutine, bannerRoutine;
  int score_save = 0;
  int numMovesEnd = 0;
  bool onClickSkip = false;
  bool skipShown_ = false;
  std::vector<int> awardCells_;
  int awardConverted_ = 0;
  bool winApplied_ = false;
  bool loseShown_ = false;
  int winScore_ = 0, winStars_ = 0, winCoins_ = 0;
};

}  // namespace game
