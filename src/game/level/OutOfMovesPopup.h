// "Out of moves!": one continue per attempt, bought with coins or earned
// with a video; giving up or closing leads to the lose popup.
#pragma once
#include "game/screens/Popup.h"

namespace game {

class GameScreen;

class OutOfMovesPopup : public Popup {
 public:
  OutOfMovesPopup() : Popup("OutOfMovesPopup") {}
  static constexpr const char* Path = "Popups/OutOfMovesPopup";

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnBuyButtonPressed();
  void OnWatchButtonPressed();
  void OnQuitButtonPressed();
  void ClickCloseDialog() override;
  std::string StatusText() const override {
    return "Out of moves! " + questionText->text + (WatchShown() ? " (video offered)" : "");
  }
  bool WatchShown() const { return tranWatchFree && tranWatchFree->active; }

  fw::ui::Text* numMovesText = nullptr;
  fw::ui::Text* questionText = nullptr;
  fw::ui::Button* buyButton = nullptr;
  fw::ui::Button* tranWatchFree = nullptr;
  bool isVideoReward = false;

 protected:
  void Build() override;

 private:
  void Continue();
  GameScreen* Screen() const;
};

}  // namespace game
