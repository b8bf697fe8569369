// The daily reward's entry button: a gift with a red badge while a reward
// is due; pressing it opens the daily reward.
#pragma once
#include "engine/ui/button.h"

namespace game {

class GameApp;

class DailyRewardButton : public fw::ui::Button {
 public:
  explicit DailyRewardButton(GameApp& app);

  void LoadCanReward();
  void OnDailyButton();
  bool Due() const { return tranDaily->active; }
  // The first such button under `root`, or null.
  static DailyRewardButton* In(fw::ui::Widget& root);

  fw::ui::Widget* tranDaily = nullptr;    // badge: a reward is due
  fw::ui::Widget* tranRewared = nullptr;  // nothing due
  int index = 0;

 private:
  GameApp& app_;
};

}  // namespace game
