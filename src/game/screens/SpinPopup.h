// The lucky wheel: a spin costs SpinPrice coins (the balance must be more
// than the price) or a watched video (free); the wheel turns for up to
// eight seconds and stops on the drawn segment, whose prize is claimed
// once, or twice over after another video. The prize is stored with the
// payment, so leaving mid-spin keeps it: the popup reopens on it.
#pragma once
#include "game/screens/Popup.h"

namespace game {

class PowerupBoosterItem;
class WheelCircle;

class SpinPopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/SpinPopup";
  SpinPopup() : Popup("SpinPopup") {}

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteHide() override;
  void OnClickSpin();
  void OnClickWatch();
  void Spin(bool earnedByVideo);
  void OnSpin();
  void OnFinishSpin();
  void OnClickClaim();
  void OnClickClaimX2();
  void OnClaim(bool x2);
  std::string StatusText() const override;

  WheelCircle* wheel = nullptr;
  int index = -1;
  bool onSpin = false;
  fw::ui::CanvasGroup* canSpin = nullptr;
  fw::ui::CanvasGroup* canClaim = nullptr;
  fw::ui::CanvasGroup* canReward = nullptr;
  PowerupBoosterItem* itemReward = nullptr;
  fw::ui::Button* btClose = nullptr;
  fw::ui::Button* btWatch = nullptr;
  fw::ui::Button* btSpin = nullptr;
  fw::ui::Button* btClaim = nullptr;
  fw::ui::Button* btClaimX2 = nullptr;

 protected:
  void Build() override;

 private:
  void ShowWon();
  void SetSpinControls(bool on);
  fw::ui::Text* noteText_ = nullptr;
  std::string claimed_;
};

}  // namespace game
