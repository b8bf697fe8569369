/*
 * Gives a player who has run out of moves the choice of spending coins, watching a video or giving
 * up. Buying and earning both end in Continue, which tells the GameScreen to go on and then closes
 * the popup; giving up and the close button lead to the lose popup instead. The price and the
 * number of moves are read from the configuration at each OnShow, so the texts set in Build are
 * only placeholders.
 */
#include "game/level/OutOfMovesPopup.h"

#include "game/level/GameScreen.h"
#include "game/screens/BuyCoinsWidget.h"
#include "game/screens/GameApp.h"

namespace game {

// Null when the parent is not a GameScreen, so the callers test the result before using it.
GameScreen* OutOfMovesPopup::Screen() const { return dynamic_cast<GameScreen*>(ParentScreen()); }

void OutOfMovesPopup::Build() {
  fw::ui::Widget* p = MakePanel({480, 540}, "Out of moves!");
  numMovesText = AddText(*p, "+ 5", {0, -150}, {300, 80}, 64, {0.3f, 0.7f, 0.15f, 1});
  questionText = AddText(*p, "", {0, -70}, {420, 60}, 28);
  buyButton = AddButton(
      *p, "Buy", {0, 20}, {280, 96}, "button_green", [this] { OnBuyButtonPressed(); }, 40);
  auto* coin = AddSprite(*buyButton, "coin", {-70, -4}, {46, 46});
  (void)coin;
  tranWatchFree = AddButton(
      *p, "Watch", {0, 118}, {280, 80}, "button_blue", [this] { OnWatchButtonPressed(); }, 30);
  SetLabel(tranWatchFree, "Watch");
  AddButton(
      *p, "Give up", {0, 208}, {220, 72}, "button_orange", [this] { OnQuitButtonPressed(); }, 28);
  // The balance the price is paid from, with the way to more coins.
  auto* coins = p->AddChild<BuyCoinsWidget>(App());
  coins->SetAnchor({0.5f, 0});
  coins->position = {0, CounterAboveRibbonY};
  AddCloseButton([this] { ClickCloseDialog(); });
}

void OutOfMovesPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  const GameConfiguration& c = App().Config();
  numMovesText->text = "+ " + std::to_string(c.NumExtraMoves);
  questionText->text = "Add " + std::to_string(c.NumExtraMoves) + " moves to continue?";
  if (auto* label = LabelOf(buyButton)) label->text = "   " + std::to_string(c.ExtraMovesCost);
  // The label's shadow is a separate Text child and needs the same string, or the old text would
  // show behind the price.
  for (auto& ch : buyButton->Children())
    if (auto* t = dynamic_cast<fw::ui::Text*>(ch.get()); t && t->name == "Shadow")
      t->text = "   " + std::to_string(c.ExtraMovesCost);
  isVideoReward = App().Ads().IsRewardedVideoReady();
  tranWatchFree->active = isVideoReward;
  // A video without a reward shrinks this button to scale 0 and deactivates it, so both have to be
  // restored for the next showing.
  tranWatchFree->scale = {1, 1};
}

void OutOfMovesPopup::OnBuyButtonPressed() {
  if (!IsOpen()) return;
  const int cost = App().Config().ExtraMovesCost;
  // With too few coins nothing is spent and this popup is not closed, so the offer still stands
  // after the visit to the coins popup.
  if (!App().Coins().CanAfford(cost)) {
    if (GameScreen* s = Screen()) s->OpenCoinsPopup();
    Click();
    return;
  }
  App().Coins().SpendCoins(cost);
  PlaySound("BuyCoinsButton");
  Continue();
}

void OutOfMovesPopup::OnWatchButtonPressed() {
  if (!IsOpen()) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    if (r == AdResult::Earned) {
      Continue();
      return;
    }
    // No reward: the free offer shakes and goes.
    fw::ui::Button* w = tranWatchFree;
    // Only the video button goes; the popup stays open, with buying and giving up still possible.
    fw::tween::TweenManager& t = App().UiTweens();
    t.Sequence()
        .SetTarget(this)
        .Append(t.To(
            this,
            [w](float v) {
              // Five full sine waves over the tween, fading with 1 - v: at v = 0.05 the sine is
              // about 1 and the scale 1 + 0.1 * 0.95 = 1.095. At v = 1 the scale is back to 1,
              // which is where the shrink below starts.
              const float k = 1 + 0.1f * std::sin(v * 3.14159f * 10) * (1 - v);
              w->scale = {k, k};
            },
            0.1f, fw::tween::Ease::Linear))
        .Append(t.To(
            this,
            [w](float v) {
              w->scale = {1 - v, 1 - v};
            },
            0.2f, fw::tween::Ease::Linear))
        .AppendCallback([w] { w->active = false; });
  });
  Click();
}

void OutOfMovesPopup::Continue() {
  if (GameScreen* s = Screen()) s->ContinueGame();
  OnCloseDialog();
}

void OutOfMovesPopup::OnQuitButtonPressed() {
  if (!IsOpen()) return;
  if (GameScreen* s = Screen()) s->OpenLosePopup();
  OnCloseDialog();
  Click();
}

void OutOfMovesPopup::ClickCloseDialog() {
  if (!IsOpen()) return;
  Popup::ClickCloseDialog();
  if (GameScreen* s = Screen()) s->OpenLosePopup();
}

}  // namespace game
