/*
 * Builds a small menu scene with one button for the next level and one back to "Home", both wired
 * in the constructor. Start arms a countdown that Simulate runs down; the level button and the
 * countdown both end in SelectLevel, which opens the start popup.
 */
#include "game/screens/PlaceholderLevelScreen.h"

#include "game/meta/JoinGameHelper.h"
#include "game/screens/GameApp.h"
#include "game/level/StartGamePopup.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/SoundManager.h"

namespace game {

PlaceholderLevelScreen::PlaceholderLevelScreen(GameApp& app) : BaseScreen(app, "Level") {
  screenui::AddBackdrop(Content(), app.Renderer());
  screenui::AddTitle(Content(), app, "Levels", {0, -300});
  const int next = JoinGameHelper::GetNextLevel();
  screenui::AddBigButton(Content(), app, "Level " + std::to_string(next), {0, 0}, {300, 110}, "button_orange",
                         [this, next] {
                           App().Sound().PlayButtonClick();
                           SelectLevel(next);
                         });
  screenui::AddBigButton(Content(), app, "Back", {0, 300}, {220, 90}, "button_blue", [&app] {
    app.Sound().PlayButtonClick();
    app.Manager().OnLoadScene("Home");
  });
}

PlaceholderLevelScreen::~PlaceholderLevelScreen() { App().Sound().StopMusic("MenuBGM"); }

void PlaceholderLevelScreen::Start() {
  BaseScreen::Start();
  App().Sound().PlayMusic("MenuBGM");
  autoOpenIn_ = 1.0f;
}

void PlaceholderLevelScreen::Simulate(float dt) {
  BaseScreen::Simulate(dt);
  // Fires once per Start: the step that brings the timer from above zero to zero or below passes,
  // and from then on the first test fails. If a popup is open at that moment, the automatic
  // opening is skipped, not postponed.
  if (autoOpenIn_ > 0 && (autoOpenIn_ -= dt) <= 0) {
    const int level = JoinGameHelper::GetNextLevel();
    if (level >= 1 && level <= JoinGameHelper::LEVEL_MAX && App().Manager().Popups().empty()) SelectLevel(level);
  }
}

void PlaceholderLevelScreen::SelectLevel(int level) { StartGamePopup::Open(App(), level); }

}  // namespace game
