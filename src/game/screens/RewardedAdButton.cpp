/*
 * Plays a rewarded video, pays the configured coins if it was earned, and reports the outcome in
 * an alert. A press runs ShowRewardedAd, which leaves the work to the static Watch and its result
 * callback. RewardedCoins does the payment and alert alone, for a caller that already knows the
 * result.
 */
#include "game/screens/RewardedAdButton.h"

#include "game/screens/AlertPopup.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace game {

RewardedAdButton::RewardedAdButton(GameApp& app, const std::string& name) : Button(name), app_(app) {
  onClick = [this] { ShowRewardedAd(); };
}

void RewardedAdButton::ShowRewardedAd() {
  Watch(app_);
  app_.Sound().Play("Button");
}

void RewardedAdButton::Watch(GameApp& app) {
  // The button may be gone (scene changed) when the video ends.
  app.Ads().ShowRewardedVideo([&app](AdResult r) {
    const bool earned = r == AdResult::Earned;
    const int coins = app.Config().RewardedAdCoins;
    // Paid before the alert is requested, so the coins do not depend on a dialog being returned.
    if (earned) app.Coins().BuyCoins(coins);
    if (auto* a = app.Manager().OnShowDialog<AlertPopup>(AlertPopup::Path))
      a->SetText(earned ? "You earned " + std::to_string(coins) + " coins!"
                        : "No coins this time: the video was not watched to the end.");
  });
}

void RewardedAdButton::RewardedCoins(bool isRewarded) {
  if (!isRewarded) return;
  const int coins = app_.Config().RewardedAdCoins;
  app_.Coins().BuyCoins(coins);
  if (auto* a = app_.Manager().OnShowDialog<AlertPopup>(AlertPopup::Path))
    a->SetText("You earned " + std::to_string(coins) + " coins!");
}

}  // namespace game
