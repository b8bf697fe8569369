// A bare "Home" until the real home screen takes its place: a title and a
// Play button to the level select.
#pragma once
#include "game/screens/BaseScreen.h"

namespace game {

class PlaceholderHomeScreen : public BaseScreen {
 public:
  explicit PlaceholderHomeScreen(GameApp& app);
  void Start() override;
  ~PlaceholderHomeScreen() override;
};

}  // namespace game
