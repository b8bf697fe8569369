// Closes the gaps a move left: settles the whole board once per frame in
// which a gravity request exists, marks the tile where a booster is due and
// asks the refill to fill what stayed empty.
#pragma once
#include "game/board/BoardSystem.h"
#include "game/model/Enums.h"

namespace game {

class GravitySystem : public BoardSystem {
 public:
  explicit GravitySystem(GameContext* ctx);
  std::string Name() const override { return "GravitySystem"; }

  // Runs the settle scan to completion on the level's board.
  void ApplyGravity(int matchSize, int matchIndex, MoveDirection matchDir);

 protected:
  void OnUpdate() override;

 private:
  fw::ecs::QueryDesc query;
};

}  // namespace game
