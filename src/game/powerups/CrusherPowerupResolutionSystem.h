// The crusher: one tap hits one cell. A fruit is destroyed (a covered one
// loses its covering), a collectible is collected, a booster goes off; with
// no tile there, the slot cover loses a layer, or else the blocker loses a
// level. The hit lands UseItemCrushDelay after the tap.
#pragma once
#include <functional>

#include "game/powerups/PowerupResolutionSystem.h"

namespace game {

class CrusherPowerupResolutionSystem : public PowerupResolutionSystem {
 public:
  explicit CrusherPowerupResolutionSystem(GameContext* ctx);
  std::string Name() const override { return "CrusherPowerupResolutionSystem"; }
  void ResolvePowerup() override;

  bool isResolving = false;

 protected:
  PowerupType Type() const override { return PowerupType::Crusher; }
  const fw::scene::GameObject* EffectTemplate() const override;

 private:
  void CrushTile(fw::scene::GameObject* hit);
  void CrushSlot(fw::scene::GameObject* hit);
  void CrushBlocker(fw::scene::GameObject* hit);
  // Runs `hit` after the crusher's delay, if the level is still there.
  void AfterDelay(std::function<void()> hit);
};

}  // namespace game
