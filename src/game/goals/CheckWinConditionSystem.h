// Turns a settled board (GravityFinishedEvent) into one MatchEndEvent per
// frame, which wakes the possible-move check.
#pragma once
#include "game/board/BoardSystem.h"

namespace game {

class CheckWinConditionSystem : public BoardSystem {
 public:
  explicit CheckWinConditionSystem(GameContext* ctx);
  std::string Name() const override { return "CheckWinConditionSystem"; }
  std::vector<std::string> UpdateAfter() const override { return {"UpdateRemainingMovesUiSystem"}; }
  void Initialize() { Enabled = true; }

 protected:
  void OnUpdate() override;
};

}  // namespace game
