/*
 * Builds the coin counter and keeps its text equal to the balance. The constructor writes the
 * current balance and then subscribes for changes, and both go through Format. The buy button
 * opens the coin popup.
 */
#include "game/screens/BuyCoinsWidget.h"

#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace game {

std::string BuyCoinsWidget::Format(int coins) {
  // Widening before the negation keeps the lowest int from overflowing.
  std::string digits = std::to_string(coins < 0 ? -static_cast<long long>(coins) : coins);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1 and
    // i = 4, giving "1,234,567". The i > 0 test stops "123" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return coins < 0 ? "-" + out : out;
}

BuyCoinsWidget::BuyCoinsWidget(GameApp& app) : Widget("Coins"), app_(app) {
  size = {190, 60};
  auto* plate = AddChild<fw::ui::Image>("Plate");
  plate->Stretch();
  plate->color = {0.2f, 0.08f, 0.3f, 0.55f};
  plate->cornerRadius = 30;
  auto* coin = AddChild<fw::ui::Image>("Coin");
  coin->SetSprite(app.Renderer(), "coin");
  coin->size = {56, 56};
  coin->SetAnchor({0, 0.5f});
  coin->position = {20, 0};
  numCoinsText = AddChild<fw::ui::Text>("coinCount");
  numCoinsText->font = app.Font();
  numCoinsText->fontSize = 28;
  numCoinsText->color = {1, 1, 1, 1};
  numCoinsText->size = {100, 40};
  numCoinsText->position = {4, 0};
  auto* buy = AddChild<fw::ui::Button>("Buy coins");
  buy->SetSprite(app.Renderer(), "plus");
  buy->size = {46, 46};
  buy->SetAnchor({1, 0.5f});
  buy->position = {-16, 0};
  buy->onClick = [this] { OnBuyButtonPressed(); };
  numCoinsText->text = Format(app_.Coins().Balance());
  subscription_ = app_.Coins().Subscribe([this](int c) { numCoinsText->text = Format(c); });
}

// The callback holds this widget's pointer, so it must be dropped here; app_ has to outlive the
// widget.
BuyCoinsWidget::~BuyCoinsWidget() {
  if (subscription_) app_.Coins().Unsubscribe(subscription_);
}

void BuyCoinsWidget::OnBuyButtonPressed() {
  app_.Manager().ShowDialog(BuyCoinsPopup::Path);
  app_.Sound().Play("Button");
}

}  // namespace game
