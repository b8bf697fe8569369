// A bare "Level" scene until the real level map takes its place: the
// player's next level, a way back Home, and the next level's start popup
// opened by itself a second after the scene starts.
#pragma once
#include "game/screens/BaseScreen.h"

namespace game {

class PlaceholderLevelScreen : public BaseScreen {
 public:
  explicit PlaceholderLevelScreen(GameApp& app);
  ~PlaceholderLevelScreen() override;
  void Start() override;
  void Simulate(float dt) override;
  bool AtRest() override { return autoOpenIn_ <= 0; }

 private:
  void SelectLevel(int level);
  float autoOpenIn_ = 0;
};

}  // namespace game
