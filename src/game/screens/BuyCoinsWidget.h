// The coin counter: the balance with group separators ("1,234") and a buy
// button that opens the coin popup.
#pragma once
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class GameApp;

class BuyCoinsWidget : public fw::ui::Widget {
 public:
  explicit BuyCoinsWidget(GameApp& app);
  ~BuyCoinsWidget() override;

  void OnBuyButtonPressed();
  static std::string Format(int coins);
  fw::ui::Text* numCoinsText = nullptr;

 private:
  GameApp& app_;
  int subscription_ = 0;
};

}  // namespace game
