// The economy's popups and the script verbs that move its clock.
#pragma once

namespace game {

class AppDriver;
class GameApp;

// The shops, daily reward, wheel and gift popups.
void RegisterEconomyScreens(GameApp& app);
// Fills the home and map screens' economy hooks: counters, daily reward,
// wheel, gifts, the coin video, the promoted games and the fan page.
void InstallEconomyHooks(GameApp& app);

// Script verbs:
//   clock +SECONDS | -SECONDS     move the wall clock (a clock set back pays nothing)
//   clock day+N | day-N           move it N whole days
//   relaunch +SECONDS             start again after the game was closed that long
// and the lives clock on the status line: "lives 4 (29:59)" or "(Full)".
void RegisterEconomyCommands(AppDriver& driver);

}  // namespace game
