// The start of a level, opened from the level select: its number, the stars
// earned on it, its goals, "Play" and (with a video ready, from level 4 on)
// "Play +5 moves". Starting draws the level's colour order for this attempt.
#pragma once
#include <array>
#include <memory>

#include "game/model/LevelData.h"
#include "game/screens/Popup.h"

namespace game {

class GameApp;

class StartGamePopup : public Popup {
 public:
  StartGamePopup() : Popup("StartGamePopup") {}
  static constexpr const char* Path = "Popups/StartGamePopup";
  // Opens the popup for a level by number; false (logged) when it has no file.
  static bool Open(GameApp& app, int level);

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteHide() override;
  void LoadLevelData(const LevelData& level);
  void OnPlayButtonPressed();
  void OnAdd5MovesAndPlay();
  void StartLevel();

  int numLevel = 0;
  std::array<fw::ui::Image*, 3> stars{};
  fw::ui::Widget* goalRow = nullptr;
  fw::ui::Button* playButton = nullptr;
  fw::ui::Button* playAdsButton = nullptr;

 protected:
  void Build() override;
};

}  // namespace game
