// Registers the "Game" scene and the level's popups with the app.
#pragma once

namespace game {
class GameApp;
void RegisterLevelScreens(GameApp& app);
}  // namespace game
