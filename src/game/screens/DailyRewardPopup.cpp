/*
 * Shows the reward cycle as cards and pays out the current step. Build creates the widgets; OnShow
 * and each successful claim go through ParseData, which refreshes index and isNewDay from the
 * economy's daily record and sets what is visible from them. Claim and the video button both end
 * in OnReward, which makes the claim, runs ParseData again and only then plays the prizes through
 * ShowRewards. That order matters because ParseData hides the reward panel.
 */
#include "game/screens/DailyRewardPopup.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/meta/DailyRewardData.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/DailyRewardButton.h"
#include "game/screens/DailyRewardItem.h"
#include "game/screens/GameApp.h"

namespace game {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays good. Build indexes it by step, so it needs at least DailyRewardData::Steps entries.
const std::vector<PowerupItemConfig>& DailyRewardPopup::Steps() {
  static const std::vector<PowerupItemConfig> steps{
      {PowerupType::Coin, 50, "reward_coins"},   {PowerupType::Crusher, 1, "crusher"},
      {PowerupType::Coin, 75, "reward_coins"},   {PowerupType::Bomb, 1, "bomb"},
      {PowerupType::Coin, 100, "reward_coins"},  {PowerupType::Swap, 2, "swap"},
      {PowerupType::ColorBomb, 1, "color_bomb"},
  };
  return steps;
}

void DailyRewardPopup::Build() {
  fw::ui::Widget* p = MakePanel({500, 700}, "Daily reward");
  for (int i = 0; i < DailyRewardData::Steps; ++i) {
    auto* card = p->AddChild<DailyRewardItem>(R(), Font(), i + 1);
    // The first four cards sit at x -165, -55, 55 and 165. Card i = 4 starts a second row 138
    // lower, at x -110, and the following ones move right by 110, which centres a row of three.
    const int row = i < 4 ? 0 : 1;
    const int col = row == 0 ? i : i - 4;
    const float x = row == 0 ? -165.f + col * 110 : -110.f + col * 110;
    card->position = {x, -170.f + row * 138};
    card->item->ParseItem(Steps()[static_cast<size_t>(i)], "x");
    // The position in items_ is the step number from 0, which ParseData compares with index.
    items_.push_back(card);
  }
  noteText_ = AddText(*p, "", {0, 52}, {440, 40}, 22, {0.55f, 0.25f, 0.3f, 1});
  tranClaim = p->AddChild<fw::ui::Widget>("ClaimControls");
  tranClaim->size = {460, 200};
  tranClaim->position = {0, 170};
  AddButton(
      *tranClaim, "Claim", {0, -50}, {280, 92}, "button_green", [this] { OnClaim(); }, 38);
  btWatch = AddButton(
      *tranClaim, "Claim x2", {0, 56}, {280, 86}, "button_blue", [this] { OnWatch(); }, 32);
  AddSprite(*btWatch, "video_badge", {-105, -4}, {46, 46});
  tranOk = p->AddChild<fw::ui::Widget>("Done");
  tranOk->size = {460, 120};
  tranOk->position = {0, 150};
  AddText(*tranOk, "Come back tomorrow!", {0, 0}, {440, 50}, 30);
  rewardPanel_ = p->AddChild<fw::ui::Widget>("Rewards");
  rewardPanel_->size = {460, 160};
  rewardPanel_->position = {0, -20};
  // The number of slots made here limits how many prizes ShowRewards can display at once.
  for (int i = 0; i < 3; ++i) {
    auto* slot = rewardPanel_->AddChild<PowerupBoosterItem>(R(), Font(), fw::Vec2{110, 120});
    slot->position = {-130.f + 130 * i, 0};
    rewardSlots_.push_back(slot);
  }
  rewardPanel_->active = false;
  AddCloseButton([this] { ClickCloseDialog(); });
}

void DailyRewardPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  noteText_->text = "";
  granted_.clear();
  ParseData();
}

void DailyRewardPopup::ParseData() {
  rewardPanel_->active = false;
  // The call is handed index, which nothing else in this class sets, and tells whether that step
  // can still be claimed.
  isNewDay = App().Econ().Daily().IsDailyReward(index);
  fw::log::Info("Daily reward: index " + std::to_string(index) + " new day " + (isNewDay ? "True" : "False"));
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    items_[i]->OnToDay(i == index);
    // With index 2 on a new day, cards 0 and 1 are marked as rewarded and card 2 is not; once the
    // day is claimed, card 2 is marked too. Later cards stay unmarked.
    items_[i]->OnRewarded(i == index ? !isNewDay : i < index);
  }
  tranOk->active = !isNewDay;
  tranClaim->active = isNewDay;
  btWatch->active = isNewDay && App().Ads().IsRewardedVideoReady();
}

void DailyRewardPopup::OnClaim() {
  fw::log::Info("On Claim");
  // ParseData refreshes isNewDay after a claim, so a further press does not start another claim
  // once the day is taken.
  if (isNewDay && IsOpen()) OnReward(false);
  Click();
}

void DailyRewardPopup::OnWatch() {
  fw::log::Info("On Watch");
  if (isNewDay && IsOpen()) {
    App().Ads().ShowRewardedVideo([this](AdResult r) {
      // The result can arrive later, when the popup has closed or the plain Claim button has taken
      // the day, so both conditions are tested again.
      if (!IsOpen() || !isNewDay) return;
      if (r == AdResult::Earned) {
        OnReward(true);
        return;
      }
      // Results other than Earned leave the day unclaimed, so plain Claim still works. Readiness
      // is asked again because the attempt may have changed it.
      noteText_->text = r == AdResult::Declined ? "Video closed early: nothing doubled." : "No video could be shown.";
      btWatch->active = App().Ads().IsRewardedVideoReady();
    });
  }
  Click();
}

void DailyRewardPopup::OnReward(bool x2) {
  if (index < 0) return;
  std::vector<PowerupItemConfig> list = App().Econ().Daily().Claim(Steps(), x2, fw::Random());
  // An empty list means nothing was granted; the texts and cards stay as they were.
  if (list.empty()) return;
  noteText_->text = "";
  granted_.clear();
  // Two entries of 50 coins would read "50 coins, 50 coins".
  for (const auto& r : list)
    granted_ += (granted_.empty() ? "" : ", ") + std::to_string(r.value) + " " +
                (r.powerupType == PowerupType::Coin ? std::string("coins") : std::string(ToString(r.powerupType)));
  ParseData();
  // The reward button on the screen behind has to look again at whether a reward is due. Either
  // the screen or the button may be absent.
  if (BaseScreen* s = App().Screen())
    if (auto* b = DailyRewardButton::In(s->UiCanvas().Root())) b->LoadCanReward();
  ShowRewards(list);
  PlaySound("LevelGoalsPopup");
}

void DailyRewardPopup::ShowRewards(const std::vector<PowerupItemConfig>& list) {
  fw::tween::TweenManager& t = App().UiTweens();
  // A sequence still running from an earlier showing would rescale the panel and hide it at its
  // end, so it is stopped first.
  t.KillTarget(rewardPanel_);
  rewardPanel_->active = true;
  for (size_t i = 0; i < rewardSlots_.size(); ++i) {
    rewardSlots_[i]->active = i < list.size();
    if (i < list.size()) rewardSlots_[i]->ParseItem(list[i], "x");
    // The used slots are centred around 0: one prize sits at 0, two at -65 and 65, three at -130,
    // 0 and 130.
    const float n = static_cast<float>(std::min(list.size(), rewardSlots_.size()));
    rewardSlots_[i]->position = {(static_cast<float>(i) - (n - 1) / 2) * 130, 0};
  }
  // Fewer prizes are drawn larger, at scale 2 for one, 1.3 for two and 1 for more.
  const float target = list.size() == 1 ? 2.f : list.size() == 2 ? 1.3f : 1.f;
  fw::ui::Widget* panelW = rewardPanel_;
  panelW->scale = {0, 0};
  // The panel grows for 0.2 s, passing its target slightly because of OutBack, holds for 1.2 s,
  // shrinks for 0.2 s and is then switched off.
  t.Sequence()
      .SetTarget(rewardPanel_)
      .Append(t.To(
          rewardPanel_,
          [panelW, target](float v) {
            panelW->scale = {target * v, target * v};
          },
          0.2f, fw::tween::Ease::OutBack))
      .AppendInterval(1.2f)
      .Append(t.To(
          rewardPanel_,
          [panelW, target](float v) {
            panelW->scale = {target * (1 - v), target * (1 - v)};
          },
          0.2f, fw::tween::Ease::Linear))
      .AppendCallback([panelW] { panelW->active = false; });
}

void DailyRewardPopup::OnCompleteHide() {
  Popup::OnCompleteHide();
  // Ads() is the paced service, so this request is subject to its pacing of interstitials.
  App().Ads().ShowInterstitial();
}

std::string DailyRewardPopup::StatusText() const {
  // index counts from 0, so step 0 reads "day 1 of 7". The 7 is written out and does not follow
  // DailyRewardData::Steps.
  std::string s = "daily reward: day " + std::to_string(index + 1) + " of 7 " + (isNewDay ? "offered" : "claimed");
  if (!granted_.empty()) s += ": " + granted_;
  if (noteText_ && !noteText_->text.empty()) s += " (" + noteText_->text + ")";
  return s;
}

}  // namespace game
