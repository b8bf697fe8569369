// "Popups/SettingsPopup": the sound and music switches (the same stored
// switches as the home screen's buttons, applied at once), "Reset progress"
// behind a confirmation, and the rate button on the home screen.
#pragma once
#include "game/screens/Popup.h"
#include "game/screens/SpriteSwapper.h"
#include "game/services/CallbackEventObject.h"

namespace game {

class SettingsPopup : public Popup {
 public:
  static constexpr const char* Path = "Popups/SettingsPopup";
  SettingsPopup() : Popup("SettingsPopup") {}
  ~SettingsPopup() override;

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnSoundSliderValueChanged();
  void OnMusicSliderValueChanged();
  void OnResetProgressButtonPressed();
  // What the confirmation's "Yes" does.
  void ResetProgress();
  void OnClickRate();
  std::string StatusText() const override;

  SpriteSwapper soundSlider, musicSlider;
  fw::ui::Button* resetProgressButton = nullptr;
  fw::ui::Image* resetProgressImage = nullptr;
  fw::ui::Button* rateButton = nullptr;

 protected:
  void Build() override;

 private:
  CallbackEventObject::Id musicListener_ = 0, soundListener_ = 0;
};

}  // namespace game
