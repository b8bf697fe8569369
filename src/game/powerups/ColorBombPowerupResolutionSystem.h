// The colour bomb: one tap on a fruit clears every fruit of that colour
// 0.3 s later. Boosters of the colour are destroyed like plain fruit and do
// not go off; covered fruit lose only their covering.
#pragma once
#include <vector>

#include "game/powerups/PowerupResolutionSystem.h"

namespace game {

class ColorBombPowerupResolutionSystem : public PowerupResolutionSystem {
 public:
  static constexpr float SweepDelay = 0.3f;

  explicit ColorBombPowerupResolutionSystem(GameContext* ctx);
  std::string Name() const override { return "ColorBombPowerupResolutionSystem"; }
  void ResolvePowerup() override;

  // Cells holding a fruit of `color`, in board order.
  std::vector<int> CellsOfColor(ColorTileType color) const;

  // One sweep per use: a second tap within the delay would hit cells that
  // the first sweep's settling has refilled with other fruit.
  bool isResolving = false;

 protected:
  PowerupType Type() const override { return PowerupType::ColorBomb; }
};

}  // namespace game
