/*
 * Puts up a plain home screen with a title and a Play button that loads the "Level" scene, with
 * menu music from Start until the screen is destroyed.
 */
#include "game/screens/PlaceholderHomeScreen.h"

#include "game/screens/GameApp.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/SoundManager.h"

namespace game {

PlaceholderHomeScreen::PlaceholderHomeScreen(GameApp& app) : BaseScreen(app, "Home") {
  screenui::AddBackdrop(Content(), app.Renderer());
  screenui::AddTitle(Content(), app, "Fruit Weave", {0, -200});
  screenui::AddBigButton(Content(), app, "Play", {0, 120}, {300, 110}, "button_green", [&app] {
    app.Sound().PlayButtonClick();
    app.Manager().OnLoadScene("Level");
  });
}

// The name has to match the one Start plays.
PlaceholderHomeScreen::~PlaceholderHomeScreen() { App().Sound().StopMusic("MenuBGM"); }

void PlaceholderHomeScreen::Start() {
  BaseScreen::Start();
  App().Sound().PlayMusic("MenuBGM");
}

}  // namespace game
