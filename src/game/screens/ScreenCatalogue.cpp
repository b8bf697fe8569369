// Every scene and popup the game ships, by name and resource path. A new
// screen or popup adds one line here (or a Register... call of its own
// area's list); see docs/screens.md.
#include "game/level/LevelScreens.h"
#include "game/screens/AlertPopup.h"
#include "game/screens/ConfirmationPopup.h"
#include "game/screens/EconomyScreens.h"
#include "game/screens/GameApp.h"
#include "game/screens/HomeScreens.h"

namespace game {

void RegisterGameScreens(GameApp& app) {
  RegisterHomeScreens(app);
  app.RegisterPopup(AlertPopup::Path, [](GameApp&) { return std::make_unique<AlertPopup>(); });
  app.RegisterPopup(ConfirmationPopup::Path, [](GameApp&) { return std::make_unique<ConfirmationPopup>(); });
  RegisterLevelScreens(app);
  RegisterEconomyScreens(app);
}

}  // namespace game
