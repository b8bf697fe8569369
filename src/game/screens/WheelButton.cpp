/*
 * A button that opens the wheel popup and plays the click sound; it holds the app by reference, so
 * the app must outlive it.
 */
#include "game/screens/WheelButton.h"

#include "game/screens/GameApp.h"
#include "game/screens/SpinPopup.h"
#include "game/services/SoundManager.h"

namespace game {

WheelButton::WheelButton(GameApp& app) : Button("Lucky wheel"), app_(app) {
  size = {84, 84};
  SetSprite(app.Renderer(), "wheel");
  onClick = [this] { OnWheelButton(); };
}

void WheelButton::OnWheelButton() {
  app_.Manager().ShowDialog(SpinPopup::Path);
  app_.Sound().Play("Button");
}

}  // namespace game
