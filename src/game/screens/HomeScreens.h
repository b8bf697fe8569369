// The home screen, the level map, the settings and rate popups and, in
// development builds, the level test screen.
#pragma once

namespace game {

class GameApp;
void RegisterHomeScreens(GameApp& app);

}  // namespace game
