/*
 * Shows the coin balance and offers a rewarded video for more coins. Build lays out the widgets
 * once, and OnShow then fills them, subscribing to the balance so the text follows each change
 * while the popup is up. OnCompleteHide ends that subscription.
 */
#include "game/screens/BuyCoinsPopup.h"

#include "game/screens/BuyCoinsWidget.h"
#include "game/screens/GameApp.h"
#include "game/screens/RewardedAdButton.h"

namespace game {

BuyCoinsPopup::~BuyCoinsPopup() {
  if (subscription_) App().Coins().Unsubscribe(subscription_);
}

void BuyCoinsPopup::Build() {
  fw::ui::Widget* p = MakePanel({460, 480}, "Coins");
  AddSprite(*p, "reward_coins", {0, -110}, {150, 150});
  balanceText_ = AddText(*p, "", {0, -10}, {400, 56}, 40);
  videoText_ = AddText(*p, "", {0, 52}, {420, 44}, 24);
  watch_ = p->AddChild<RewardedAdButton>(App(), "Watch");
  watch_->SetSprite(R(), "button_green");
  watch_->slice = {40, 40, 40, 40};
  watch_->size = {300, 90};
  watch_->position = {0, 140};
  AddSprite(*watch_, "video_badge", {-105, -4}, {50, 50});
  auto* shadow = AddText(*watch_, "Watch", {20, 0}, {200, 80}, 36, {0, 0, 0, 0.28f});
  shadow->name = "Shadow";
  AddText(*watch_, "Watch", {20, -3}, {200, 80}, 36, {1, 1, 1, 1})->name = "Label";
  AddCloseButton([this] { OnCloseButtonPressed(); });
}

void BuyCoinsPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  // A non-zero id means a subscription is held, so showing again without a hide between does not
  // add a second one.
  if (!subscription_) subscription_ = App().Coins().Subscribe([this](int c) { Refresh(c); });
  Refresh(App().Coins().Balance());
  // Readiness is read once per show; without a video the button is hidden and the text says so.
  const bool ready = App().Ads().IsRewardedVideoReady();
  watch_->active = ready;
  videoText_->text = ready ? "Watch a video for " + std::to_string(App().Config().RewardedAdCoins) + " coins"
                           : "No video right now. Coins come with every win.";
}

void BuyCoinsPopup::Refresh(int balance) { balanceText_->text = BuyCoinsWidget::Format(balance) + " coins"; }

void BuyCoinsPopup::OnCompleteHide() {
  if (subscription_) App().Coins().Unsubscribe(subscription_);
  // Zeroing the id lets the next show subscribe again and keeps the destructor from unsubscribing
  // twice.
  subscription_ = 0;
  Popup::OnCompleteHide();
  App().Ads().ShowInterstitial();
}

std::string BuyCoinsPopup::StatusText() const { return balanceText_ ? balanceText_->text : ""; }

}  // namespace game
