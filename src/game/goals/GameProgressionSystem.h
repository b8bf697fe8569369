// Kept for the level flow's bookkeeping; it has no per-frame behaviour.
#pragma once
#include "game/board/BoardSystem.h"

namespace game {

class GameProgressionSystem : public BoardSystem {
 public:
  explicit GameProgressionSystem(GameContext* ctx) : BoardSystem(ctx) {}
  std::string Name() const override { return "GameProgressionSystem"; }
  bool IsPlayerComingFromLevelScreen = false;

 protected:
  void OnUpdate() override {}
};

}  // namespace game
