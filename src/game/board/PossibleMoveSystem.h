// Looks for a possible move whenever a move has ended or a reshuffle has
// been made; gives up and offers a restart once reshuffling has failed.
#pragma once
#include "game/board/BoardSystem.h"

namespace game {

class PossibleMoveSystem : public BoardSystem {
 public:
  explicit PossibleMoveSystem(GameContext* ctx);
  std::string Name() const override { return "PossibleMoveSystem"; }
  std::vector<std::string> UpdateAfter() const override { return {"CheckWinConditionSystem"}; }

  // Runs the search on the level's board to completion.
  void FindPossibleMove();

 protected:
  void OnUpdate() override;

 private:
  fw::ecs::QueryDesc query;
  fw::ecs::QueryDesc matchEndQuery;  // only wakes the system
};

}  // namespace game
