// "Level complete!": the stars earned, lit one by one, the score counting
// up, the coins of the stars (already paid when the popup opens), "Next",
// "Replay", and with a video ready from level 6 on "x2 coins".
#pragma once
#include <array>

#include "game/level/EndGamePopup.h"

namespace game {

class WinPopup : public EndGamePopup {
 public:
  WinPopup() : EndGamePopup("WinPopup") {}
  static constexpr const char* Path = "Popups/WinPopup";

  void OnShow(std::any showData, std::function<void()> callback) override;
  void SetStars(int stars);
  void SetScore(int score);
  // Shows the coins the stars paid.
  void SetCoin(int coin);
  void OnNextButton();
  void NextLevel();
  void OnClickDoubleCoin();
  void DoubleCoin(bool rewarded);

  std::string StatusText() const override;
  int Stars() const { return stars_; }
  int Coin() const { return coin; }
  int StarsLit() const;
  std::string CoinText() const { return txtCoin ? txtCoin->text : ""; }

  int coin = 0;
  int coinWatch = 0;
  std::array<fw::ui::Image*, 3> starImages{};
  fw::ui::Text* txtCoin = nullptr;
  fw::ui::Button* btNext = nullptr;
  fw::ui::Button* btReplay = nullptr;
  fw::ui::Button* btAddCoin = nullptr;

 protected:
  void Build() override;

 private:
  void RefreshAdButton();
  void StartCounting();
  int stars_ = 0;
  int lit_ = 0;
};

}  // namespace game
