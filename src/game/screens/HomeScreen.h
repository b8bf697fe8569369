// The "Home" scene, the first screen. A first-time player (no level won or
// started yet) goes straight into level 1; everyone else sees the title, the
// mascot, "Play", settings, the music and sound switches and the rate
// button, to the menu music.
#pragma once
#include <memory>

#include "game/screens/BaseScreen.h"
#include "game/screens/IdleAnimatorController.h"
#include "game/screens/IdleWinkController.h"
#include "game/screens/Mascot.h"
#include "game/screens/SpriteSwapper.h"
#include "game/services/CallbackEventObject.h"

namespace game {

class HomeScreen : public BaseScreen {
 public:
  static constexpr float OpeningDelay = 0.2f;

  explicit HomeScreen(GameApp& app);
  ~HomeScreen() override;

  void Start() override;
  void Simulate(float dt) override;
  void Update(float dt) override;
  bool AtRest() override { return openingIn_ < 0; }
  double NextChangeIn() override;

  void OnPlayButtonPressed();
  void OnSettingsButtonPressed();
  void OnMusicButtonPressed();
  void OnSoundButtonPressed();
  void OnRateButtonPressed();
  void ChangeMusic(bool value);
  void ChangeSound(bool value);

  // The store page of the game, for the rate buttons.
  static std::string StoreUrl();

  SpriteSwapper musicButton, soundButton;
  Mascot* mascot() const { return mascot_; }

 private:
  void Opening();
  void PlayMenuMusic();

  Mascot* mascot_ = nullptr;
  fw::ui::Widget* menu_ = nullptr;  // everything a returning player sees
  std::unique_ptr<IdleWinkController> wink_;
  std::unique_ptr<IdleAnimatorController> flash_;
  CallbackEventObject::Id musicListener_ = 0, soundListener_ = 0;
  float openingIn_ = -1;  // > 0: the opening routine is waiting
};

}  // namespace game
