// "Out of jelly!": buy one jelly on a random fruit and keep playing, or
// earn it with a video, or give up.
#pragma once
#include <functional>

#include "game/screens/Popup.h"

namespace game {

class BuyJellyPopup : public Popup {
 public:
  BuyJellyPopup() : Popup("BuyJellyPopup") {}
  static constexpr const char* Path = "Popups/BuyJellyPopup";

  void SetCallbackJelly(std::function<void()> callbackJelly, std::function<void()> callbackRetry);
  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnClickBuy();
  void OnClickWatch();
  void OnClickRetry();
  void SpawnJelly();

  fw::ui::Button* buyButton = nullptr;
  fw::ui::Button* watchButton = nullptr;

 protected:
  void Build() override;

 private:
  std::function<void()> jelly_, retry_;
};

}  // namespace game
