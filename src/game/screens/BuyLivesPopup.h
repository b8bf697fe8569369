// Refills lives: for LivesRefillCost coins, or free for a watched video.
// Too few coins: closes, opens the coin popup, and closing that reopens
// this one.
#pragma once
#include "game/screens/Popup.h"

namespace game {

class BuyLivesPopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/BuyLivesPopup";
  BuyLivesPopup() : Popup("BuyLivesPopup") {}
  ~BuyLivesPopup() override;

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteHide() override;
  void OnRefillButtonPressed();
  void OnWatchButton();
  // `free`: earned by a video, costs nothing.
  void RefillLives(bool free);
  void DisableRefillButton();
  std::string StatusText() const override;

  fw::ui::Text* refillCostText = nullptr;
  fw::ui::Button* refillButton = nullptr;
  fw::ui::Button* btnWatch = nullptr;

 protected:
  void Build() override;

 private:
  void ShowLives(int lives, const std::string& timeText);
  fw::ui::Text* livesText_ = nullptr;
  fw::ui::Text* timeText_ = nullptr;
  fw::ui::Text* noteText_ = nullptr;
  int subscription_ = 0;
};

}  // namespace game
