/*
 * Shows the lives and the wait for the next one, and offers a refill for coins or for a watched
 * video. OnShow sets the buttons and subscribes to the lives counter, whose callbacks write the
 * texts through ShowLives. Both offers end in RefillLives, which closes the popup on success; too
 * few coins lead to the coin popup instead.
 */
#include "game/screens/BuyLivesPopup.h"

#include "game/meta/CheckForFreeLives.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/GameApp.h"

namespace game {

BuyLivesPopup::~BuyLivesPopup() {
  if (subscription_) App().FreeLives().Unsubscribe(subscription_);
}

void BuyLivesPopup::Build() {
  fw::ui::Widget* p = MakePanel({470, 560}, "Lives");
  AddSprite(*p, "heart", {0, -150}, {140, 140});
  livesText_ = AddText(*p, "", {0, -152}, {120, 70}, 52, {1, 1, 1, 1});
  timeText_ = AddText(*p, "", {0, -52}, {420, 44}, 28);
  noteText_ = AddText(*p, "", {0, 2}, {430, 40}, 22, {0.55f, 0.25f, 0.3f, 1});
  refillButton = AddButton(
      *p, "Refill", {0, 86}, {300, 92}, "button_green", [this] { OnRefillButtonPressed(); }, 36);
  AddSprite(*refillButton, "coin", {-110, -4}, {44, 44});
  refillCostText = AddText(*refillButton, "", {95, -3}, {90, 60}, 30, {1, 0.95f, 0.6f, 1});
  btnWatch = AddButton(
      *p, "Watch", {0, 196}, {300, 86}, "button_blue", [this] { OnWatchButton(); }, 32);
  AddSprite(*btnWatch, "video_badge", {-110, -4}, {48, 48});
  AddCloseButton([this] { ClickCloseDialog(); });
}

// The exact text "Full" marks a full set of lives; the subscription's second callback passes it,
// and other text is taken as the time left.
void BuyLivesPopup::ShowLives(int lives, const std::string& timeText) {
  livesText_->text = std::to_string(lives);
  timeText_->text = timeText == "Full" ? "Lives are full" : "Next life in " + timeText;
}

void BuyLivesPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  const GameConfiguration& c = App().Config();
  CheckForFreeLives& lives = App().FreeLives();
  // Looked at every show: a life lost since the last show can be refilled.
  refillButton->interactable = lives.Lives() < c.MaxLives;
  btnWatch->interactable = refillButton->interactable;
  refillCostText->text = std::to_string(c.LivesRefillCost);
  btnWatch->active = App().Ads().IsRewardedVideoReady();
  noteText_->text = "";
  if (!subscription_)
    subscription_ = lives.Subscribe([this](int s, int l) { ShowLives(l, CheckForFreeLives::FormatTimeLeft(s)); },
                                    [this](int l) { ShowLives(l, "Full"); });
}

void BuyLivesPopup::OnRefillButtonPressed() {
  if (!IsOpen() || !refillButton->IsInteractable()) return;
  if (App().Coins().CanAfford(App().Config().LivesRefillCost)) {
    RefillLives(false);
    return;
  }
  OnCloseDialog();
  // The close action runs later, so it captures the app rather than this popup. It shows this
  // popup again once the coin popup closes.
  GameApp& app = App();
  if (Popup* coins = app.Manager().ShowDialog(BuyCoinsPopup::Path))
    coins->SetActionClose([&app] { app.Manager().ShowDialog(Path); });
  Click();
}

void BuyLivesPopup::RefillLives(bool free) {
  // Only the paid refill can report failure; then the popup stays open with its buttons as they
  // were.
  bool done = true;
  if (free)
    App().FreeLives().RefillLivesFree();
  else
    done = App().FreeLives().RefillLives();
  PlaySound("BuyCoinsButton");
  if (!done) return;
  // Both buttons go dead for the quarter second before closing, so a second press cannot refill
  // again.
  DisableRefillButton();
  After(0.25f, [this] { OnCloseDialog(); });
}

void BuyLivesPopup::OnWatchButton() {
  if (!IsOpen() || !btnWatch->IsInteractable()) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    if (!IsOpen()) return;
    if (r == AdResult::Earned) {
      RefillLives(true);
    } else {
      noteText_->text =
          r == AdResult::Declined ? "Video closed early: no lives this time." : "No video could be shown.";
      // After an unrewarded video the offer stays only if another one is ready.
      btnWatch->active = App().Ads().IsRewardedVideoReady();
    }
  });
  Click();
}

void BuyLivesPopup::DisableRefillButton() {
  refillButton->interactable = false;
  btnWatch->interactable = false;
}

void BuyLivesPopup::OnCompleteHide() {
  if (subscription_) App().FreeLives().Unsubscribe(subscription_);
  // Cleared so that the next show subscribes anew and the destructor finds nothing to drop.
  subscription_ = 0;
  Popup::OnCompleteHide();
  App().Ads().ShowInterstitial();
}

std::string BuyLivesPopup::StatusText() const {
  // Reads like "lives 5, Lives are full", with the note added only when there is one; a missing
  // text counts as empty.
  std::string s = "lives " + (livesText_ ? livesText_->text : "") + ", " + (timeText_ ? timeText_->text : "");
  if (noteText_ && !noteText_->text.empty()) s += ", " + noteText_->text;
  return s;
}

}  // namespace game
