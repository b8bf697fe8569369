/*
 * Presents a gift and pays it out. OnShow takes the prize from the show data or from the pending
 * gift, and ParseReward displays it and sets held_. Both claim buttons pay through Gifts().Claim,
 * whose argument asks for the doubled amount, and clear held_ so that the same show does not pay
 * twice.
 */
#include "game/screens/RewardPopup.h"

#include "game/screens/GameApp.h"
#include "game/screens/PowerupBoosterItem.h"

namespace game {

void RewardPopup::Build() {
  fw::ui::Widget* p = MakePanel({460, 560}, "A gift!");
  AddSprite(*p, "gift", {0, -150}, {120, 120});
  canReward = p->AddChild<fw::ui::CanvasGroup>("Prize");
  // The prize is only a picture, so its group lets presses through.
  canReward->blocksRaycasts = false;
  itemReward = canReward->AddChild<PowerupBoosterItem>(R(), Font(), fw::Vec2{70, 80});
  itemReward->position = {0, -150};
  noteText_ = AddText(*p, "", {0, 50}, {420, 36}, 22, {0.55f, 0.25f, 0.3f, 1});
  btClaim = AddButton(
      *p, "Claim", {0, 120}, {280, 92}, "button_green", [this] { OnClickClaim(); }, 38);
  btWatch = AddButton(
      *p, "Claim x2", {0, 222}, {280, 86}, "button_blue", [this] { OnClickDouble(); }, 32);
  AddSprite(*btWatch, "video_badge", {-105, -4}, {46, 46});
}

void RewardPopup::OnShow(std::any showData, std::function<void()> callback) {
  // Passes a copy, not a move, because showData is read again below.
  Popup::OnShow(showData, std::move(callback));
  noteText_->text = "";
  btWatch->active = App().Ads().IsRewardedVideoReady();
  // The pointer form of any_cast gives null for empty data or another type instead of throwing,
  // which leads on to the pending gift.
  if (auto* r = std::any_cast<PowerupItemConfig>(&showData))
    ParseReward(*r);
  else if (auto pending = App().Econ().Gifts().Pending())
    ParseReward(*pending);
  else
    held_ = false;
}

void RewardPopup::ParseReward(const PowerupItemConfig& r) {
  reward = r;
  held_ = true;
  itemReward->ParseItem(r, "x");
  canReward->alpha = 0;
  itemReward->scale = {0, 0};
  itemReward->position = {0, -150};
  fw::tween::TweenManager& t = App().UiTweens();
  // Ends a reveal left from an earlier call, so two do not drive the same widgets. The target is
  // canReward, not the popup, so the popup's own opening tweens keep running.
  t.KillTarget(canReward);
  fw::ui::CanvasGroup* group = canReward;
  PowerupBoosterItem* item = itemReward;
  // The prize fades in, then pops out of the gift: scale goes from 0 to 2.2 and y from -150 to
  // -60. OutBack passes its end value before settling, so the item briefly grows larger and moves
  // lower than that.
  t.Sequence()
      .SetTarget(canReward)
      .Append(t.To(
          canReward, [group](float v) { group->alpha = v; }, 0.2f, fw::tween::Ease::Linear))
      .Append(t.To(
          canReward,
          [item](float v) {
            item->scale = {2.2f * v, 2.2f * v};
            item->position = {0, -150 + 90 * v};
          },
          0.2f, fw::tween::Ease::OutBack));
  PlaySound("LevelGoalsPopup");
}

void RewardPopup::OnClickClaim() {
  if (!IsOpen()) return;
  if (held_) App().Econ().Gifts().Claim(false);
  held_ = false;
  OnCloseDialog();
  Click();
}

void RewardPopup::OnClickDouble() {
  if (!IsOpen()) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    // The result comes later, and the popup may have closed meanwhile; then nothing is claimed
    // here.
    if (!IsOpen()) return;
    if (r == AdResult::Earned && held_) {
      App().Econ().Gifts().Claim(true);
      held_ = false;
      OnCloseDialog();
      return;
    }
    if (r != AdResult::Earned)
      noteText_->text = r == AdResult::Declined ? "Video closed early: nothing doubled." : "No video could be shown.";
    // Hides the button when no further video is ready, while "Claim" still pays the single prize.
    btWatch->active = App().Ads().IsRewardedVideoReady();
  });
  Click();
}

// For 50 coins after a video closed early this gives "gift: 50 coins (Video closed early: nothing
// doubled.)".
std::string RewardPopup::StatusText() const {
  std::string s =
      "gift: " + std::to_string(reward.value) + " " +
      (reward.powerupType == PowerupType::Coin ? std::string("coins") : std::string(ToString(reward.powerupType)));
  if (noteText_ && !noteText_->text.empty()) s += " (" + noteText_->text + ")";
  return s;
}

}  // namespace game
