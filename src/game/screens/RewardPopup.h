// The gift of every seventh level: shows the prize drawn when the gift was
// opened; "Claim" pays it, "Claim x2" pays twice after a video watched to
// the end.
#pragma once
#include "game/model/PowerupItemConfig.h"
#include "game/screens/Popup.h"

namespace game {

class PowerupBoosterItem;

class RewardPopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/RewardPopup";
  RewardPopup() : Popup("RewardPopup") {}

  // The show data may carry the PowerupItemConfig; otherwise the prize
  // waiting in the store is shown.
  void OnShow(std::any showData, std::function<void()> callback) override;
  void ParseReward(const PowerupItemConfig& r);
  void OnClickClaim();
  void OnClickDouble();
  std::string StatusText() const override;

  fw::ui::CanvasGroup* canReward = nullptr;
  PowerupBoosterItem* itemReward = nullptr;
  fw::ui::Button* btWatch = nullptr;
  fw::ui::Button* btClaim = nullptr;
  PowerupItemConfig reward;

 protected:
  void Build() override;

 private:
  fw::ui::Text* noteText_ = nullptr;
  bool held_ = false;
};

}  // namespace game
