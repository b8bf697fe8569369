// "Tap to skip" while the left-over moves are fired: one tap slides it away
// and takes the player straight to the win popup.
#pragma once
#include "game/screens/Popup.h"

namespace game {

class SkipCompletePopup : public Popup {
 public:
  SkipCompletePopup() : Popup("SkipCompletePopup") {}
  static constexpr const char* Path = "Popups/SkipCompletePopup";

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnClickSkip();
  bool onSkip = false;

 protected:
  void Build() override;
};

}  // namespace game
