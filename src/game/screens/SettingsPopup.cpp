/*
 * Builds the settings panel and keeps its two switches in step with the sound service. A press on
 * a switch only asks the service to flip its value; the picture follows when the service calls the
 * listener added in Build, so a change made elsewhere arrives by the same path. The reset button
 * opens a confirmation first, and the callback given to that does the resetting.
 */
#include "game/screens/SettingsPopup.h"

#include "game/meta/JoinGameHelper.h"
#include "game/meta/ProgressReset.h"
#include "game/screens/ConfirmationPopup.h"
#include "game/screens/GameApp.h"
#include "game/screens/HomeScreen.h"
#include "game/services/SoundManager.h"

namespace game {

SettingsPopup::~SettingsPopup() {
  // Both listeners capture this popup, so they must be gone before it is. An id still at 0 matches
  // no listener, since ids start at 1.
  SoundManager::Instance().RemoveCallbackMusic(musicListener_);
  SoundManager::Instance().RemoveCallbackSounds(soundListener_);
}

void SettingsPopup::Build() {
  fw::ui::Widget* p = MakePanel({460, 560}, "Settings");
  const fw::Color label{0.35f, 0.18f, 0.45f, 1};
  AddText(*p, "Sound", {-80, -150}, {200, 60}, 36, label);
  AddText(*p, "Music", {-80, -60}, {200, 60}, 36, label);
  auto addSwitch = [&](const std::string& name, float y, void (SettingsPopup::*changed)()) {
    auto* b = p->AddChild<fw::ui::Button>(name);
    b->SetSprite(R(), "switch_on");
    b->size = {110, 62};
    b->position = {110, y};
    // The member pointer is captured by value, because the helper's parameter is gone by the time
    // of a press.
    b->onClick = [this, changed] { (this->*changed)(); };
    return b;
  };
  fw::ui::Button* sound = addSwitch("Sound switch", -150, &SettingsPopup::OnSoundSliderValueChanged);
  fw::ui::Button* music = addSwitch("Music switch", -60, &SettingsPopup::OnMusicSliderValueChanged);
  // Both looks are looked up once here; SetEnabled then only swaps the sprite on the button's
  // image.
  soundSlider = {sound, R().FindSprite("switch_on"), R().FindSprite("switch_off")};
  musicSlider = {music, R().FindSprite("switch_on"), R().FindSprite("switch_off")};
  resetProgressButton = AddButton(
      *p, "Reset progress", {0, 60}, {340, 90}, "button_orange", [this] { OnResetProgressButtonPressed(); }, 32);
  // The same widget under two types: one pointer is used to disable it, the other to tint it.
  resetProgressImage = resetProgressButton;
  rateButton = AddButton(
      *p, "Rate us", {0, 170}, {340, 90}, "button_blue", [this] { OnClickRate(); }, 32);
  AddCloseButton([this] { ClickCloseDialog(); });
  // The switches follow the sound service wherever it is changed.
  musicListener_ = App().Sound().AddCallbackMusic([this](bool on) { musicSlider.SetEnabled(on); });
  soundListener_ = App().Sound().AddCallbackSounds([this](bool on) { soundSlider.SetEnabled(on); });
}

void SettingsPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(std::move(showData), std::move(callback));
  // The listeners bring later changes; the values in force now are read here at each showing.
  musicSlider.SetEnabled(App().Sound().isMusic);
  soundSlider.SetEnabled(App().Sound().isSound);
  // The rate button belongs to the home screen.
  rateButton->active = dynamic_cast<HomeScreen*>(ParentScreen()) != nullptr;
}

void SettingsPopup::OnSoundSliderValueChanged() {
  SoundManager& sound = App().Sound();
  sound.OnChangeSounds(!sound.isSound);  // stored and told to every listener
  Click();
}

void SettingsPopup::OnMusicSliderValueChanged() {
  SoundManager& sound = App().Sound();
  sound.OnChangeMusic(!sound.isMusic);
  Click();
}

void SettingsPopup::OnResetProgressButtonPressed() {
  Click();
  auto* confirm = App().Manager().OnShowDialog<ConfirmationPopup>(ConfirmationPopup::Path);
  // If no confirmation comes up, nothing is reset.
  if (!confirm) return;
  confirm->SetInfo("Reset progress?", "Every level's stars and scores go. Coins and powerups stay.", [this] {
    ResetProgress();
    App().Manager().CloseDialog<ConfirmationPopup>();
  });
}

void SettingsPopup::ResetProgress() {
  ProgressReset::Run(App().Store());
  App().JoinGame().StartLevel(1);
  // Done once: the button greys out until the popup is made again.
  resetProgressButton->interactable = false;
  resetProgressImage->color = {0.6f, 0.6f, 0.62f, 1};
  if (fw::ui::Text* t = LabelOf(resetProgressButton)) t->color = {0.85f, 0.85f, 0.85f, 1};
}

void SettingsPopup::OnClickRate() {
  // Under any other parent the cast gives null, and the press only clicks.
  if (auto* home = dynamic_cast<HomeScreen*>(ParentScreen())) home->OnRateButtonPressed();
  Click();
}

std::string SettingsPopup::StatusText() const {
  // The cast is there to call App() from a const method; the sound service is only read.
  const SoundManager& sound = const_cast<SettingsPopup*>(this)->App().Sound();
  return std::string("Settings: sound ") + (sound.isSound ? "on" : "off") + ", music " +
         (sound.isMusic ? "on" : "off") +
         (resetProgressButton && !resetProgressButton->interactable ? ", progress reset" : "");
}

}  // namespace game
