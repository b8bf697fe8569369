// "Popups/RatePopup", opened by the win flow: five stars to tap. Five sends
// the player to the store page and pays 100 coins; fewer just close. Either
// answer is stored ("Show_Rate") and the prompt never comes back.
#pragma once
#include <vector>

#include "engine/store/kv_store.h"
#include "game/screens/Popup.h"

namespace game {

class RatePopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/RatePopup";
  static constexpr int RewardCoins = 100;
  RatePopup() : Popup("RatePopup") { transitionTime = 0.2f; }

  static bool IsShowRate(fw::KvStore& store);
  static void OnShowRate(fw::KvStore& store);

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnClick5Stars();
  void OnClick4Stars();
  std::string StatusText() const override { return "Rate us: tap the stars"; }

 protected:
  void Build() override;

 private:
  void Light(int stars);
  std::vector<fw::ui::Button*> stars_;
};

}  // namespace game
