// Where every path that finds too few coins leads: the balance, and coins
// for a watched video. Closing it runs the close action its opener set
// (the shops reopen themselves).
#pragma once
#include "game/screens/Popup.h"

namespace game {

class RewardedAdButton;

class BuyCoinsPopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/BuyCoinsPopup";
  BuyCoinsPopup() : Popup("BuyCoinsPopup") {}
  ~BuyCoinsPopup() override;

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteHide() override;
  void OnCloseButtonPressed() { ClickCloseDialog(); }
  std::string StatusText() const override;

 protected:
  void Build() override;

 private:
  void Refresh(int balance);
  fw::ui::Text* balanceText_ = nullptr;
  fw::ui::Text* videoText_ = nullptr;
  RewardedAdButton* watch_ = nullptr;
  int subscription_ = 0;
};

}  // namespace game
