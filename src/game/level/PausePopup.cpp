/*
 * Lets the player resume, restart or quit a paused level and switch music and sound. OnShow takes
 * the popup input lock on the session and registers two callbacks with the SoundManager;
 * OnCompleteHide and the destructor remove the callbacks again. Those callbacks draw the two
 * switches, so a press only changes the setting and the look follows from there. Restart and quit
 * act only when the ConfirmationPopup runs the function handed to it.
 */
#include "game/level/PausePopup.h"

#include "game/level/GameScreen.h"
#include "game/screens/ConfirmationPopup.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace game {

// The registered callbacks capture this and must not outlive the popup; this covers a popup
// destroyed before its hide completes.
PausePopup::~PausePopup() { Listen(false); }

void PausePopup::Build() {
  fw::ui::Widget* p = MakePanel({440, 560}, "Paused");
  AddButton(
      *p, "Resume", {0, -120}, {280, 92}, "button_green", [this] { OnContinueButtonPressed(); }, 38);
  AddButton(*p, "Restart", {0, -15}, {280, 86}, "button_orange", [this] { OnRestartButtonPressed(); });
  AddButton(*p, "Quit", {0, 85}, {280, 86}, "button_blue", [this] { OnQuitButtonPressed(); });
  // Both switches are built without a sprite; ShowSwitch gives them one that matches the setting.
  musicButton = p->AddChild<fw::ui::Button>("Music");
  musicButton->size = {84, 84};
  musicButton->position = {-60, 190};
  musicButton->onClick = [this] { OnMusicButtonPressed(); };
  soundButton = p->AddChild<fw::ui::Button>("Sound");
  soundButton->size = {84, 84};
  soundButton->position = {60, 190};
  soundButton->onClick = [this] { OnSoundButtonPressed(); };
  AddCloseButton([this] { OnContinueButtonPressed(); });
}

// When the wanted sprite is not valid, the button falls back to button_blue, untinted for on and
// grey for off, so the two states can still be told apart.
void PausePopup::ShowSwitch(fw::ui::Button* b, bool on, const char* onSprite, const char* offSprite) {
  b->SetSprite(R(), on ? onSprite : offSprite);
  if (!b->sprite.Valid()) {
    b->SetSprite(R(), "button_blue");
    b->color = on ? fw::Color{1, 1, 1, 1} : fw::Color{0.6f, 0.6f, 0.6f, 1};
  }
}

// Id 0 means not registered. Old registrations are dropped before new ones are made, so a second
// call with true still leaves one callback per setting, and a second call with false does nothing.
void PausePopup::Listen(bool on) {
  SoundManager& s = App().Sound();
  if (musicId_) s.RemoveCallbackMusic(musicId_);
  if (soundId_) s.RemoveCallbackSounds(soundId_);
  musicId_ = soundId_ = 0;
  if (!on) return;
  musicId_ = s.AddCallbackMusic([this](bool v) { ShowSwitch(musicButton, v, "music_on", "music_off"); });
  soundId_ = s.AddCallbackSounds([this](bool v) { ShowSwitch(soundButton, v, "sound_on", "sound_off"); });
}

void PausePopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  // The cast gives null when the parent is not a GameScreen; there is then no session to lock.
  if (auto* s = dynamic_cast<GameScreen*>(ParentScreen()))
    s->Session().Context().inputLock.Lock(InputLockReason::Popup);
  Listen(true);
}

void PausePopup::OnCompleteHide() {
  Listen(false);
  Popup::OnCompleteHide();
}

void PausePopup::Continue() { OnCloseDialog(); }

void PausePopup::OnContinueButtonPressed() {
  if (!IsOpen()) return;
  Continue();
  Click();
}

void PausePopup::OnRestartButtonPressed() {
  if (!IsOpen()) return;
  // The level is untouched until the confirmation runs this function, and the pause popup is not
  // closed here, so declining leads back to it.
  if (auto* c = App().Manager().OnShowDialog<ConfirmationPopup>(ConfirmationPopup::Path))
    c->SetInfo("Restart game", "Do you really want to restart the game? \n(You will lose a life)", [this] {
      if (auto* s = dynamic_cast<GameScreen*>(ParentScreen())) s->RestartGame();
    });
  Click();
}

void PausePopup::OnQuitButtonPressed() {
  if (!IsOpen()) return;
  if (auto* c = App().Manager().OnShowDialog<ConfirmationPopup>(ConfirmationPopup::Path))
    c->SetInfo("Quit game", "Do you really want to quit the game? \n(You will lose a life)", [this] {
      if (auto* s = dynamic_cast<GameScreen*>(ParentScreen())) {
        // The penalty is applied first, before ExitGame leaves the level.
        s->PenalizePlayer();
        s->ExitGame();
      }
    });
  Click();
}

void PausePopup::OnMusicButtonPressed() {
  Click();
  App().Sound().OnChangeMusic(!App().Sound().isMusic);
}

void PausePopup::OnSoundButtonPressed() {
  Click();
  App().Sound().OnChangeSounds(!App().Sound().isSound);
}

}  // namespace game
