/*
 * Registers a factory for each scene and popup under the name used to open it; nothing is built
 * here. The names must match those passed to the manager, such as "Level" from the play button.
 * The editor scene is added only with the devScreens option.
 */
#include "game/screens/HomeScreens.h"

#include "game/screens/EditorScreen.h"
#include "game/screens/GameApp.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/LevelNoMapScreen.h"
#include "game/screens/RatePopup.h"
#include "game/screens/SettingsPopup.h"

namespace game {

void RegisterHomeScreens(GameApp& app) {
  app.RegisterScreen("Home", [](GameApp& a) { return std::make_unique<HomeScreen>(a); });
  app.RegisterScreen("Level", [](GameApp& a) { return std::make_unique<LevelNoMapScreen>(a); });
  app.RegisterPopup(SettingsPopup::Path, [](GameApp&) { return std::make_unique<SettingsPopup>(); });
  app.RegisterPopup(RatePopup::Path, [](GameApp&) { return std::make_unique<RatePopup>(); });
  if (app.Options().devScreens)
    app.RegisterScreen(EditorScreen::Scene, [](GameApp& a) { return std::make_unique<EditorScreen>(a); });
}

}  // namespace game
