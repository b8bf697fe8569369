// Base of the win and lose popups: the score, the goals with a tick or a
// cross, replay, and the close button that leaves for the level select.
#pragma once
#include "game/screens/Popup.h"

namespace game {

class GameScreen;
class GoalsModel;
struct GameContext;

class EndGamePopup : public Popup {
 public:
  using Popup::Popup;
  void SetScore(int score);
  void SetGoals(GoalsModel& goals, const GameContext& ctx);
  void ClickCloseDialog() override;
  void OnReplayButtonPressed();
  int ShownScore() const { return shownScore_; }

 protected:
  GameScreen* Screen() const;
  // Builds the shared parts inside the panel; subclasses place their buttons.
  void BuildEndGame(fw::Vec2 panelSize, const std::string& title, float goalsY, float scoreY);
  fw::ui::Text* scoreText = nullptr;
  fw::ui::Widget* goalRow = nullptr;
  int shownScore_ = 0;
};

}  // namespace game
