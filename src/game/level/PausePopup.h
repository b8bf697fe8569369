// "Paused": resume, restart or quit (both cost a life, so they ask first),
// and the music and sound switches.
#pragma once
#include "game/screens/Popup.h"
#include "game/services/CallbackEventObject.h"

namespace game {

class PausePopup : public Popup {
 public:
  PausePopup() : Popup("PausePopup") {}
  ~PausePopup() override;
  static constexpr const char* Path = "Popups/PausePopup";

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteHide() override;
  void OnContinueButtonPressed();
  void Continue();
  void OnRestartButtonPressed();
  void OnQuitButtonPressed();
  void OnMusicButtonPressed();
  void OnSoundButtonPressed();

  fw::ui::Button* musicButton = nullptr;
  fw::ui::Button* soundButton = nullptr;

 protected:
  void Build() override;

 private:
  void Listen(bool on);
  void ShowSwitch(fw::ui::Button* b, bool on, const char* onSprite, const char* offSprite);
  CallbackEventObject::Id musicId_ = 0, soundId_ = 0;
};

}  // namespace game
