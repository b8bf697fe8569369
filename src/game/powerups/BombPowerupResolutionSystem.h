// The bomb: one tap on a tile clears the 3 x 3 square around it
// UseItemBombDelay later. Boosters in the square go off instead of being
// destroyed; blockers next to the cleared cells lose a level.
#pragma once
#include <vector>

#include "game/powerups/PowerupResolutionSystem.h"

namespace game {

class BombPowerupResolutionSystem : public PowerupResolutionSystem {
 public:
  explicit BombPowerupResolutionSystem(GameContext* ctx);
  std::string Name() const override { return "BombPowerupResolutionSystem"; }
  void ResolvePowerup() override;

  // The square around (x, y) inside a width x height board, centre first,
  // then the row, the row above and the row below, each left to right.
  static std::vector<int> Area(int x, int y, int width, int height);

  bool isResolving = false;

 protected:
  PowerupType Type() const override { return PowerupType::Bomb; }
  const fw::scene::GameObject* EffectTemplate() const override;

 private:
  void Explode(std::vector<int> area);
};

}  // namespace game
