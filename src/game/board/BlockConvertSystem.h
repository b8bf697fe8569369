// Keeps whatever tile stands in a blocking slot marked as a fixed obstacle.
// Runs on its own whenever blocking slots exist; the game screen never
// switches it.
#pragma once
#include "game/board/BoardSystem.h"

namespace game {

class BlockConvertSystem : public BoardSystem {
 public:
  explicit BlockConvertSystem(GameContext* ctx);
  std::string Name() const override { return "BlockConvertSystem"; }

 protected:
  void OnUpdate() override;

 private:
  fw::ecs::QueryDesc query;
  bool reportedBadSlot = false;  // one error per level, not one per frame
};

}  // namespace game
