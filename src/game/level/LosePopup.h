// "Level failed": the score, the goals with a tick or a cross, "Replay",
// with a video ready "Replay +5 moves"; the rain plays while it shows.
#pragma once
#include "game/level/EndGamePopup.h"

namespace game {

class LosePopup : public EndGamePopup {
 public:
  LosePopup() : EndGamePopup("LosePopup") {}
  static constexpr const char* Path = "Popups/LosePopup";

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteShow() override;
  void OnCompleteHide() override;
  void OnClickReplayAddMoves();

  fw::ui::Button* btReplay = nullptr;
  fw::ui::Button* btWatch = nullptr;
  fw::ui::Text* livesText = nullptr;

 protected:
  void Build() override;
};

}  // namespace game
