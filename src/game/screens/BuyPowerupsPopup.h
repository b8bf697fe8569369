// Sells a pack of one powerup for coins. Too few coins: closes, opens the
// coin popup, and closing that reopens this one for the same powerup.
#pragma once
#include "game/model/Enums.h"
#include "game/screens/Popup.h"

namespace game {

class BuyPowerupsPopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/BuyPowerupsPopup";
  BuyPowerupsPopup() : Popup("BuyPowerupsPopup") {}

  // The show data may carry the PowerupType on offer; a show without one
  // (the coin detour's return) keeps the last.
  void OnShow(std::any showData, std::function<void()> callback) override;
  void Initialize(PowerupType type);
  void OnCompleteShow() override;
  void OnCompleteHide() override;
  void OnBuyButtonPressed();
  std::string StatusText() const override;

  static const char* Name(PowerupType type);
  static const char* Description(PowerupType type);

  PowerupType powerupType = PowerupType::Crusher;
  fw::ui::Image* powerupImage = nullptr;
  fw::ui::Text* powerupNameText = nullptr;
  fw::ui::Text* powerupAmountText = nullptr;
  fw::ui::Text* powerupDescriptionText = nullptr;
  fw::ui::Text* powerupPriceText = nullptr;

 protected:
  void Build() override;

 private:
  fw::ui::Text* ownedText_ = nullptr;
  bool locked_ = false;
};

}  // namespace game
