// Turns the tile that settled into a chain's anchor cell into the booster
// the chain earned (line, cross or star), once gravity or refill marked it.
#pragma once
#include "game/board/BoardSystem.h"

namespace game {

class GameConfiguration;

class BoosterCreationSystem : public BoardSystem {
 public:
  explicit BoosterCreationSystem(GameContext* ctx);
  std::string Name() const override { return "BoosterCreationSystem"; }
  std::vector<std::string> UpdateAfter() const override { return {"FillEmptySlotsSystem"}; }
  std::vector<std::string> UpdateBefore() const override { return {"BoosterResolutionSystem"}; }

  void Initialize();

  const GameConfiguration* gameConfig = nullptr;

 protected:
  void OnUpdate() override;

 private:
  fw::ecs::QueryDesc query;
};

}  // namespace game
