// The booster a chain would leave, shown on its last tile while the chain
// is drawn: its kind follows the chain's length and last step.
#pragma once
#include <string>

#include "game/board/BoardSystem.h"
#include "game/model/Enums.h"

namespace game {

class Tile;

class BoosterPreviewSystem : public BoardSystem {
 public:
  explicit BoosterPreviewSystem(GameContext* ctx) : BoardSystem(ctx) {}
  std::string Name() const override { return "BoosterPreviewSystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  // The booster the chain being drawn would leave (Normal: none).
  BoosterType GetBoosterType();
  // Shows it on the chain's last tile, in place of the last preview.
  void CreateBoosterDirection();
  void RemoveBoosterLines();

  // The tile showing the preview, or null.
  Tile* lastBooster = nullptr;

 protected:
  void OnUpdate() override {}
};

}  // namespace game
