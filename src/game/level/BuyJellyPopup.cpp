/*
 * Offers one more jelly and turns the player's answer into one of two stored callbacks. Buying and
 * an earned video both end in SpawnJelly, which closes the dialog and runs the jelly callback;
 * giving up and the close button share OnClickRetry, which runs the other.
 */
#include "game/level/BuyJellyPopup.h"

#include "game/level/GameScreen.h"
#include "game/screens/GameApp.h"

namespace game {

void BuyJellyPopup::Build() {
  fw::ui::Widget* p = MakePanel({480, 500}, "Out of jelly!");
  AddSprite(*p, "jelly", {0, -130}, {96, 96});
  AddText(*p, "Add one jelly and keep playing?", {0, -50}, {420, 60}, 28);
  buyButton = AddButton(
      *p, "Buy", {0, 40}, {280, 96}, "button_green", [this] { OnClickBuy(); }, 40);
  AddSprite(*buyButton, "coin", {-70, -4}, {46, 46});
  watchButton = AddButton(
      *p, "Watch", {0, 135}, {280, 80}, "button_blue", [this] { OnClickWatch(); }, 30);
  AddButton(
      *p, "Give up", {0, 215}, {220, 68}, "button_orange", [this] { OnClickRetry(); }, 28);
  AddCloseButton([this] { OnClickRetry(); });
}

void BuyJellyPopup::SetCallbackJelly(std::function<void()> callbackJelly, std::function<void()> callbackRetry) {
  jelly_ = std::move(callbackJelly);
  retry_ = std::move(callbackRetry);
}

void BuyJellyPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  watchButton->active = App().Ads().IsRewardedVideoReady();
  // The leading spaces leave room for the coin picture. Label and shadow both get the text, or the
  // old caption would show behind the price.
  const std::string price = "   " + std::to_string(App().Config().BuyJellyPrice);
  for (auto& ch : buyButton->Children())
    if (auto* t = dynamic_cast<fw::ui::Text*>(ch.get()); t && (t->name == "Label" || t->name == "Shadow"))
      t->text = price;
}

void BuyJellyPopup::OnClickBuy() {
  if (!IsOpen()) return;
  const int price = App().Config().BuyJellyPrice;
  // Too few coins leave this popup open, so the purchase can be tried again after the shop.
  if (!App().Coins().CanAfford(price)) {
    if (auto* s = dynamic_cast<GameScreen*>(ParentScreen())) s->OpenCoinsPopup();
    Click();
    return;
  }
  App().Coins().SpendCoins(price);
  SpawnJelly();
  PlaySound("BuyCoinsButton");
}

void BuyJellyPopup::OnClickWatch() {
  if (!IsOpen()) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    if (r == AdResult::Earned) SpawnJelly();
  });
  Click();
}

void BuyJellyPopup::OnClickRetry() {
  if (!IsOpen()) return;
  auto retry = retry_;
  OnCloseDialog();
  if (retry) retry();
  Click();
}

void BuyJellyPopup::SpawnJelly() {
  // Copied before closing, so the call does not depend on what closing does to the popup.
  auto jelly = jelly_;
  OnCloseDialog();
  if (jelly) jelly();
}

}  // namespace game
