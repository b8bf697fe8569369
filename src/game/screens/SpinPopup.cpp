/*
 * Runs the lucky wheel from payment to claim. A click or an earned video leads to Spin, where the
 * wheel service draws the segment; the animation only turns to a result already settled, and its
 * end leads through OnFinishSpin to ShowWon. A claim then brings the spin controls back. The state
 * lies in onSpin, index and which of the canSpin and canClaim groups is active, and the click
 * handlers test it before acting. The popup's tweens share canReward as their target, so a new
 * phase stops the last one's with a single KillTarget.
 */
#include "game/screens/SpinPopup.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/GameApp.h"
#include "game/screens/PowerupBoosterItem.h"
#include "game/screens/WheelCircle.h"

namespace game {

void SpinPopup::Build() {
  fw::ui::Widget* p = MakePanel({520, 790}, "Lucky wheel");
  wheel = p->AddChild<WheelCircle>(R(), Font());
  wheel->size = {400, 400};
  wheel->position = {0, -110};
  AddSprite(*p, "wheel_pointer", {0, -318}, {56, 66});
  canReward = p->AddChild<fw::ui::CanvasGroup>("Won");
  canReward->blocksRaycasts = false;
  // The prize is read on a plate of its own, not over the wheel's segments.
  auto* plate = canReward->AddChild<fw::ui::Image>("Plate");
  plate->size = {240, 260};
  plate->position = {0, -40};
  plate->color = {1, 0.97f, 0.9f, 0.96f};
  plate->cornerRadius = 48;
  itemReward = canReward->AddChild<PowerupBoosterItem>(R(), Font(), fw::Vec2{90, 100});
  itemReward->position = {0, -110};
  noteText_ = AddText(*p, "", {0, 118}, {470, 36}, 22, {0.55f, 0.25f, 0.3f, 1});
  canSpin = p->AddChild<fw::ui::CanvasGroup>("SpinControls");
  btSpin = AddButton(
      *canSpin, "Spin", {0, 190}, {300, 92}, "button_green", [this] { OnClickSpin(); }, 38);
  AddSprite(*btSpin, "coin", {-100, -4}, {44, 44});
  AddText(*btSpin, std::to_string(App().Config().SpinPrice), {100, -3}, {80, 60}, 28, {1, 0.95f, 0.6f, 1});
  btWatch = AddButton(
      *canSpin, "Free spin", {0, 296}, {300, 86}, "button_blue", [this] { OnClickWatch(); }, 32);
  AddSprite(*btWatch, "video_badge", {-112, -4}, {46, 46});
  canClaim = p->AddChild<fw::ui::CanvasGroup>("ClaimControls");
  btClaim = AddButton(
      *canClaim, "Claim", {0, 190}, {300, 92}, "button_green", [this] { OnClickClaim(); }, 38);
  btClaimX2 = AddButton(
      *canClaim, "Claim x2", {0, 296}, {300, 86}, "button_blue", [this] { OnClickClaimX2(); }, 32);
  AddSprite(*btClaimX2, "video_badge", {-112, -4}, {46, 46});
  btClose = AddCloseButton([this] {
    // A turning wheel refuses to close here, besides the button being disabled in OnSpin.
    if (!onSpin) ClickCloseDialog();
  });
}

// Shows one control group and hides the other. onSpin must already hold its new value, because the
// close button is enabled from it.
void SpinPopup::SetSpinControls(bool on) {
  canSpin->active = on;
  canSpin->alpha = 1;
  canClaim->active = !on;
  canClaim->alpha = 1;
  btSpin->interactable = on;
  btWatch->interactable = on;
  btClose->interactable = !onSpin;
}

void SpinPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  wheel->SetItems(App().Config().spinRewards);
  noteText_->text = "";
  claimed_.clear();
  onSpin = false;
  // A negative number means no prize is waiting; otherwise it is the segment of the unclaimed one.
  index = App().Econ().Wheel().Pending();
  if (index >= 0) {
    // Paid for earlier and never claimed: straight back to the prize.
    ShowWon();
    return;
  }
  canReward->alpha = 0;
  SetSpinControls(true);
  // Hidden, not just disabled, when no video is ready; SetSpinControls leaves this flag alone.
  btWatch->active = App().Ads().IsRewardedVideoReady();
}

void SpinPopup::OnClickSpin() {
  if (!IsOpen() || onSpin || !canSpin->active) return;
  if (App().Econ().Wheel().CanPay()) {
    Spin(false);
    return;
  }
  // The balance does not cover a spin: the wheel closes, the coin popup opens, and closing that
  // shows the wheel again. The action captures the app and not this popup, so it does not rely on
  // the popup still being there.
  GameApp& app = App();
  OnCloseDialog();
  if (Popup* coins = app.Manager().ShowDialog(BuyCoinsPopup::Path))
    coins->SetActionClose([&app] { app.Manager().ShowDialog(Path); });
  Click();
}

void SpinPopup::OnClickWatch() {
  if (!IsOpen() || onSpin || !canSpin->active) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    // The answer may come frames later, when the popup may have closed or a paid spin begun, so
    // both are tested again.
    if (!IsOpen() || onSpin) return;
    if (r == AdResult::Earned) {
      Spin(true);
      return;
    }
    noteText_->text = r == AdResult::Declined ? "Video closed early: no free spin." : "No video could be shown.";
    btWatch->active = App().Ads().IsRewardedVideoReady();
  });
  Click();
}

void SpinPopup::Spin(bool earnedByVideo) {
  const int drawn = App().Econ().Wheel().Spin(fw::Random(), earnedByVideo);
  // On a negative draw there is no spin: index and the controls stay as they were.
  if (drawn < 0) return;
  index = drawn;
  noteText_->text = "";
  OnSpin();
  PlaySound("BuyCoinsButton");
}

void SpinPopup::OnSpin() {
  onSpin = true;
  canSpin->alpha = 0.45f;  // shown locked while the wheel turns
  btSpin->interactable = false;
  btWatch->interactable = false;
  btClose->interactable = false;
  fw::tween::TweenManager& t = App().UiTweens();
  t.KillTarget(canReward);
  fw::ui::CanvasGroup* won = canReward;
  // Fades from whatever alpha the prize has now: from 1, a quarter of the way gives 0.75; from 0
  // it stays hidden.
  t.To(
      canReward, [won, a0 = won->alpha](float v) { won->alpha = a0 * (1 - v); }, 0.5f, fw::tween::Ease::Linear);
  wheel->OnSpin(index, -3, fw::Random().Range(8, 12), [this] { OnFinishSpin(); });
}

// Reached at the end of a turn and also from OnShow with a prize left over, so it sets the
// controls itself and does not count on OnSpin having run.
void SpinPopup::ShowWon() {
  onSpin = false;
  auto prize = App().Econ().Wheel().Prize(index);
  if (prize) itemReward->ParseItem(*prize, "x");
  canSpin->active = false;
  canClaim->active = true;
  btClaimX2->active = App().Ads().IsRewardedVideoReady();
  btClose->interactable = true;
  // An earlier win can leave the item enlarged and moved, so it goes back to its starting place
  // first.
  itemReward->scale = {1, 1};
  itemReward->position = {0, -110};
  fw::tween::TweenManager& t = App().UiTweens();
  t.KillTarget(canReward);
  fw::ui::CanvasGroup* won = canReward;
  fw::ui::CanvasGroup* claim = canClaim;
  PowerupBoosterItem* item = itemReward;
  won->alpha = 0;
  claim->alpha = 0;
  // Four steps in turn: the prize fades in (0.2 s), wobbles (0.2 s), grows and moves (0.3 s), then
  // the claim buttons fade in (0.2 s), 0.9 s in all.
  t.Sequence()
      .SetTarget(canReward)
      .Append(t.To(
          canReward, [won](float v) { won->alpha = v; }, 0.2f, fw::tween::Ease::Linear))
      .Append(t.To(
          canReward,
          [item](float v) {
            // Two full swings that die away: at v = 0.125 the sine is 1 and k is 1 + 0.3 * 0.875,
            // about 1.26; at v = 1 it is back to 1.
            const float k = 1 + 0.3f * std::sin(v * 3.14159f * 4) * (1 - v);
            item->scale = {k, k};
          },
          0.2f, fw::tween::Ease::Linear))
      .Append(t.To(
          canReward,
          [item](float v) {
            // Ends at scale 2.2 and y -40, the plate's centre; OnClaim starts its way back from
            // these same numbers.
            item->scale = {1 + 1.2f * v, 1 + 1.2f * v};
            item->position = {0, -110 + 70 * v};
          },
          0.3f, fw::tween::Ease::OutQuad))
      .Append(t.To(
          canReward, [claim](float v) { claim->alpha = v; }, 0.2f, fw::tween::Ease::Linear));
}

void SpinPopup::OnFinishSpin() {
  fw::log::Info("Finish spin index " + std::to_string(index));
  ShowWon();
  PlaySound("LevelGoalsPopup");
}

void SpinPopup::OnClickClaim() {
  if (!IsOpen() || onSpin || !canClaim->active) return;
  OnClaim(false);
  Click();
}

void SpinPopup::OnClickClaimX2() {
  if (!IsOpen() || onSpin || !canClaim->active) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    // The prize may have been claimed singly while the video ran; the claim group is then inactive
    // and the answer is dropped.
    if (!IsOpen() || !canClaim->active) return;
    if (r == AdResult::Earned) {
      OnClaim(true);
      return;
    }
    noteText_->text = r == AdResult::Declined ? "Video closed early: nothing doubled." : "No video could be shown.";
    btClaimX2->active = App().Ads().IsRewardedVideoReady();
  });
  Click();
}

void SpinPopup::OnClaim(bool x2) {
  auto got = App().Econ().Wheel().Claim(x2);
  // With nothing handed out, the controls and the prize stay as they are.
  if (!got) return;
  claimed_ = std::to_string(got->value) + " " +
             (got->powerupType == PowerupType::Coin ? std::string("coins") : std::string(ToString(got->powerupType)));
  fw::tween::TweenManager& t = App().UiTweens();
  // A claim can come while ShowWon's sequence is still running.
  t.KillTarget(canReward);
  fw::ui::CanvasGroup* won = canReward;
  PowerupBoosterItem* item = itemReward;
  canClaim->active = false;
  SetSpinControls(true);
  btWatch->active = App().Ads().IsRewardedVideoReady();
  // Must follow SetSpinControls, which puts the alpha at 1; the last step below fades the controls
  // in from 0.
  canSpin->alpha = 0;
  fw::ui::CanvasGroup* spin = canSpin;
  t.Sequence()
      .SetTarget(canReward)
      .Append(t.To(
          canReward,
          [item](float v) {
            // Reverses the growth in ShowWon: scale 2.2 down to 1, y from -40 to -110.
            item->scale = {2.2f - 1.2f * v, 2.2f - 1.2f * v};
            item->position = {0, -40 - 70 * v};
          },
          0.3f, fw::tween::Ease::OutQuad))
      .Append(t.To(
          canReward, [won](float v) { won->alpha = 1 - v; }, 0.2f, fw::tween::Ease::Linear))
      .Append(t.To(
          canReward, [spin](float v) { spin->alpha = v; }, 0.3f, fw::tween::Ease::Linear));
}

void SpinPopup::OnCompleteHide() {
  Popup::OnCompleteHide();
  App().Ads().ShowInterstitial();
}

std::string SpinPopup::StatusText() const {
  std::string s;
  // onSpin is tested first because index already holds the drawn segment during the turn. index
  // also outlasts a claim, so a win is reported only while the claim group is active.
  if (onSpin)
    s = "wheel: spinning";
  else if (canClaim && canClaim->active && index >= 0)
    s = "wheel: won " + (itemReward ? itemReward->txtValue->text : "") + " (segment " + std::to_string(index) + ")";
  else
    s = "wheel: ready";
  if (!claimed_.empty()) s += ", claimed " + claimed_;
  if (noteText_ && !noteText_->text.empty()) s += " (" + noteText_->text + ")";
  return s;
}

}  // namespace game
