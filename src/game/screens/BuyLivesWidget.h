// The lives counter of Home, the map and the level: a heart with the count,
// the time to the next life ("Full" or mm:ss), and a buy button shown only
// below the maximum, which opens the lives popup.
#pragma once
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class GameApp;

class BuyLivesWidget : public fw::ui::Widget {
 public:
  explicit BuyLivesWidget(GameApp& app);
  ~BuyLivesWidget() override;

  void OnBuyButtonPressed();
  fw::ui::Text* numLivesText = nullptr;
  fw::ui::Text* timeToNextLifeText = nullptr;
  fw::ui::Button* buttonImage = nullptr;

 private:
  void Show(int lives, const std::string& time);
  GameApp& app_;
  int subscription_ = 0;
};

}  // namespace game
