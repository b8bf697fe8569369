/*
 * Presents a won level's stars, score and coins, and handles the ways on from it. OnShow empties
 * the star slots, while SetStars, SetScore and SetCoin take the results and start their animations
 * or set their texts. coin is the amount shown and coinWatch the total after a rewarded video;
 * their difference decides whether the video is offered and how much it pays.
 */
#include "game/level/WinPopup.h"

#include <algorithm>

#include "game/level/GameScreen.h"
#include "game/meta/JoinGameHelper.h"
#include "game/screens/GameApp.h"

namespace game {

void WinPopup::Build() {
  BuildEndGame({480, 620}, "Level complete!", 40, -70);
  for (int i = 0; i < 3; ++i) {
    starImages[i] = AddSprite(*panel, "star_slot", {-120.f + 120.f * i, i == 1 ? -190.f : -165.f}, {104, 104});
    // Falls back to the unlit star when the slot picture can't be found; OnShow does the same.
    if (!starImages[i]->sprite.Valid()) starImages[i]->SetSprite(R(), "star_off");
    starImages[i]->name = "Star" + std::to_string(i + 1);
  }
  auto* coinIcon = AddSprite(*panel, "coin", {-50, 130}, {48, 48});
  (void)coinIcon;
  txtCoin = AddText(*panel, "+ 0", {20, 130}, {140, 48}, 36, {0.85f, 0.55f, 0.05f, 1});
  txtCoin->align = fw::render::Align::Left;
  txtCoin->name = "Coins";
  btReplay = AddButton(*panel, "Replay", {-110, 220}, {190, 88}, "button_orange", [this] { OnReplayButtonPressed(); });
  btNext = AddButton(
      *panel, "Next", {110, 220}, {190, 88}, "button_green", [this] { OnNextButton(); }, 38);
  btAddCoin = AddButton(
      *panel, "x2 coins", {150, 130}, {150, 64}, "button_blue", [this] { OnClickDoubleCoin(); }, 26);
}

// Called again on showing, on a new coin amount and after an unrewarded video, because each can
// change whether the offer holds.
void WinPopup::RefreshAdButton() {
  const bool adReady = App().Ads().IsRewardedVideoReady() && App().JoinGame().GetLevel() > 5;
  btAddCoin->active = adReady && coin > 0 && coinWatch > coin;
}

void WinPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  lit_ = 0;
  for (auto* s : starImages) {
    s->SetSprite(R(), "star_slot");
    if (!s->sprite.Valid()) s->SetSprite(R(), "star_off");
    s->scale = {1, 1};
  }
  RefreshAdButton();
}

int WinPopup::StarsLit() const { return lit_; }

void WinPopup::SetStars(int stars) {
  // stars_ holds the final number at once, while lit_ follows as the stars light up. They start
  // 0.25, 0.6 and 0.95 s after the transition time.
  stars_ = std::clamp(stars, 0, 3);
  // One star after another, each with a pop and its chime.
  for (int i = 0; i < stars_; ++i) {
    After(transitionTime + 0.25f + 0.35f * i, [this, i] {
      fw::ui::Image* s = starImages[i];
      s->SetSprite(R(), "star_on");
      lit_ = std::max(lit_, i + 1);
      PlaySound("StarProgressBar");
      App().UiTweens().To(
          this,
          [s](float v) {
            // Shrinks the star from 1.35 to 1. OutBack runs past its end value, so the star dips
            // slightly below full size before settling.
            const float k = 1.35f - 0.35f * v;
            s->scale = {k, k};
          },
          0.3f, fw::tween::Ease::OutBack);
    });
  }
}

void WinPopup::SetScore(int score) {
  shownScore_ = score;
  StartCounting();
}

void WinPopup::StartCounting() {
  const int target = shownScore_;
  if (scoreText) scoreText->text = "0";
  App().UiTweens().To(
      this,
      [this, target](float v) {
        // The added half makes the truncating cast round: 250 at v = 0.75 gives 188.
        if (scoreText) scoreText->text = std::to_string(static_cast<int>(target * v + 0.5f));
      },
      0.8f, fw::tween::Ease::OutQuad);
}

void WinPopup::SetCoin(int c) {
  coin = c;
  // This is a total, not an extra. With 10 coins and RewardedAdCoins at 60 it becomes 60, and the
  // video pays the missing 50.
  coinWatch = std::max(4 * c, App().Config().RewardedAdCoins);
  txtCoin->text = "+ " + std::to_string(coin);
  RefreshAdButton();
}

void WinPopup::OnNextButton() {
  if (!IsOpen()) return;
  const int l = App().JoinGame().GetCurrentLevel();
  // No ad up to level 4, then after the even levels 6 to 14, then after every level from 15.
  if (l > 4 && (l > 14 || l % 2 == 0)) App().Ads().ShowInterstitial();
  NextLevel();
  Click();
}

void WinPopup::NextLevel() {
  App().JoinGame().NextLevel();
  // The level select offers the next level's start popup by itself.
  if (GameScreen* s = Screen()) s->ExitGame();
}

void WinPopup::OnClickDoubleCoin() {
  if (!IsOpen()) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) { DoubleCoin(r == AdResult::Earned); });
  Click();
}

void WinPopup::DoubleCoin(bool rewarded) {
  if (!rewarded) {
    RefreshAdButton();
    return;
  }
  // Paid before it is shown.
  App().Coins().BuyCoins(coinWatch - coin);
  // Ends the offer: RefreshAdButton needs coinWatch above coin, and a repeated call would pay a
  // difference of 0.
  coin = coinWatch;
  txtCoin->text = "+ " + std::to_string(coin);
  btAddCoin->active = false;
}

}  // namespace game

namespace game {
// Reports the final stars and score even while their animations are still running.
std::string WinPopup::StatusText() const {
  return "Level complete! stars " + std::to_string(stars_) + ", score " + std::to_string(shownScore_) + ", coins " +
         txtCoin->text;
}
}  // namespace game
