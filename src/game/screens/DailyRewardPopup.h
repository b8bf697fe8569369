// The daily reward: seven day cards along the cycle, today's highlighted;
// "Claim" pays today's step, "Claim x2" pays it twice after a video watched
// to the end (a video declined or failed pays nothing and says so). When
// nothing can be claimed it says when to come back.
#pragma once
#include <vector>

#include "game/model/PowerupItemConfig.h"
#include "game/screens/Popup.h"

namespace game {

class DailyRewardItem;
class PowerupBoosterItem;

class DailyRewardPopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/DailyRewardPopup";
  DailyRewardPopup() : Popup("DailyRewardPopup") {}

  // The prize of each step of the cycle.
  static const std::vector<PowerupItemConfig>& Steps();

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteHide() override;
  void ParseData();
  void OnClaim();
  void OnWatch();
  void OnReward(bool x2);
  std::string StatusText() const override;

  int index = 0;
  bool isNewDay = false;
  fw::ui::Widget* tranOk = nullptr;
  fw::ui::Widget* tranClaim = nullptr;
  fw::ui::Button* btWatch = nullptr;

 protected:
  void Build() override;

 private:
  void ShowRewards(const std::vector<PowerupItemConfig>& list);
  std::vector<DailyRewardItem*> items_;
  fw::ui::Widget* rewardPanel_ = nullptr;
  std::vector<PowerupBoosterItem*> rewardSlots_;
  fw::ui::Text* noteText_ = nullptr;
  std::string granted_;
};

}  // namespace game
