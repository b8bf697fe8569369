// The "Game" scene and the popups of a level.
#include "game/level/LevelScreens.h"

#include "game/level/BuyJellyPopup.h"
#include "game/level/EndGameAwardPopup.h"
#include "game/level/GameScreen.h"
#include "game/level/LevelGoalsPopup.h"
#include "game/level/LosePopup.h"
#include "game/level/OutOfMovesPopup.h"
#include "game/level/PausePopup.h"
#include "game/level/SkipCompletePopup.h"
#include "game/level/StartGamePopup.h"
#include "game/level/WinPopup.h"
#include "game/screens/GameApp.h"

namespace game {

namespace {
// Gives a factory that makes a new popup of type T on each call. The app argument is ignored
// because these popups are built without it, while GameScreen below takes it in its constructor.
template <class T>
GameApp::PopupFactory Make() {
  return [](GameApp&) { return std::make_unique<T>(); };
}
}  // namespace

// Each popup is registered under the path constant of its own class, so whoever opens it must use
// that same constant.
void RegisterLevelScreens(GameApp& app) {
  app.RegisterScreen("Game", [](GameApp& a) { return std::make_unique<GameScreen>(a); });
  app.RegisterPopup(StartGamePopup::Path, Make<StartGamePopup>());
  app.RegisterPopup(LevelGoalsPopup::Path, Make<LevelGoalsPopup>());
  // One class serves two paths: each gets its own registration, though both factories make the
  // same type.
  app.RegisterPopup(EndGameAwardPopup::AwardPath, Make<EndGameAwardPopup>());
  app.RegisterPopup(EndGameAwardPopup::NoMoreMovesPath, Make<EndGameAwardPopup>());
  app.RegisterPopup(SkipCompletePopup::Path, Make<SkipCompletePopup>());
  app.RegisterPopup(WinPopup::Path, Make<WinPopup>());
  app.RegisterPopup(LosePopup::Path, Make<LosePopup>());
  app.RegisterPopup(OutOfMovesPopup::Path, Make<OutOfMovesPopup>());
  app.RegisterPopup(BuyJellyPopup::Path, Make<BuyJellyPopup>());
  app.RegisterPopup(PausePopup::Path, Make<PausePopup>());
}

}  // namespace game
