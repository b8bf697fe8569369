// A short notice that closes itself after 1.5 s: "Bonus moves!" when the
// left-over moves turn into boosters, "No more moves - shuffling!" before a
// reshuffle.
#pragma once
#include "game/screens/Popup.h"

namespace game {

class EndGameAwardPopup : public Popup {
 public:
  EndGameAwardPopup() : Popup("EndGameAwardPopup") {}
  static constexpr const char* AwardPath = "Popups/EndGameAwardPopup";
  static constexpr const char* NoMoreMovesPath = "Popups/NoMoreMovePopup";
  static constexpr float ShowTime = 1.5f;

  void OnShow(std::any showData, std::function<void()> callback) override;
  std::string Message() const { return message_ ? message_->text : ""; }

 protected:
  void Build() override;

 private:
  fw::ui::Text* message_ = nullptr;
};

}  // namespace game
